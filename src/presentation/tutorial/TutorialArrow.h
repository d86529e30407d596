#pragma once

#include "presentation/tutorial/TutorialStep.h"

// The tutorial steps that point at one spot.
namespace velmora {

class DoctorDiagnozeManager;
class Itutorial;
class MedicineStackHolder;

/// The general step: it shows the way once its condition is ready, and completes when the action is done.
class TutorialArrow : public TutorialStep {
public:
    Required<Itutorial> m_ITutorial;
    /// True, despite its name, to use the guide line.
    bool m_DisablePathDrawing = true;
    /// Completing it also shows the level's area locks; the other steps never do.
    bool m_ShowLock = false;

protected:
    Routine Teach() override;
};

/// Leads to a station once a patient waits there, until that patient has been served.
class TutorialStationCheck : public TutorialStep {
public:
    /// Raised when it is completed or restored as such.
    EventList m_DisableObject;

protected:
    virtual bool IsInPlacePatient() const = 0;
    virtual bool IsPatientServed() const = 0;

private:
    Routine Teach() override;
    void PackUp() override;
};

/// The first patient at the doctor's office.
class TutorialArrowClientCheck : public TutorialStationCheck {
public:
    Required<DoctorDiagnozeManager> m_DoctorDiagnozeManager;

private:
    bool IsInPlacePatient() const override;
    bool IsPatientServed() const override;
};

/// Leads to a full shelf, until something has been taken from it.
class TutorialArrowClientFirstMedicinePick : public TutorialStep {
public:
    Required<MedicineStackHolder> m_MedicineStack;

private:
    Routine Teach() override;
};

/// Has no lesson: it stays on until its level is replayed as finished, and so must be no step's prerequisite.
class TutorialArrowGivePill : public TutorialStep {
public:
    /// Raised when it is restored as complete.
    EventList disableObjectsEvent;

private:
    Routine Teach() override { co_return; }
    void PackUp() override;
};

}  // namespace velmora
