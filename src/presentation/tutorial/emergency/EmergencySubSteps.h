#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "presentation/tutorial/TutorialPointer.h"

// The lessons of the emergency tutorial. They are not progression steps and are not saved: their manager runs them.
namespace velmora {

class DiagnozeEmptyArea;
class EmptyBed;
class Itutorial;
class MedicalStretcherController;

/// Its object lies on the spot that it leads to, and is off except during its lesson.
class TutorialSubStep : public Component {
public:
    Ref<GameObject> m_ArrowObject;
    float m_ActivationDelayTime = 0;

    /// Ends when the player has done what it teaches.
    Routine Run();
    /// Hides it, whether or not it has run.
    virtual void PackUp();

protected:
    virtual Routine Teach() = 0;

    TutorialPointer pointer_;
};

/// Taking the first stretcher, which is held back until there is a slot to push it to.
class TutorialArrowEmergencyPick : public TutorialSubStep {
public:
    /// The first-aid slot of the lesson.
    Required<DiagnozeEmptyArea> m_DiagnozeEmptyArea;

private:
    Routine Teach() override;
};

/// Doing what a condition describes: parking the stretcher, or fetching the first-aid medicine.
class TutorialEmeregencyMoveToSpotPatient : public TutorialSubStep {
public:
    Required<Itutorial> m_ITutorial;
    /// True, despite its name, to use the guide line.
    bool m_DisablePathDrawing = true;
    /// Drops in when the lesson begins; may be none.
    Ref<GameObject> m_UnlockObject;

private:
    Routine Teach() override;
};

/// Taking the stretcher again after first aid.
class TutorialArrowPickPatientArrow : public TutorialSubStep {
public:
    /// The first-aid slot of the lesson, whose patient is the one to take.
    Required<DiagnozeEmptyArea> m_DiagnozeEmptyArea;

private:
    Routine Teach() override;
};

/// Pushing the treated patient to one chosen bed; the others refuse the player meanwhile.
class TutorialArrowEmergencyPatientRoom : public TutorialSubStep {
public:
    struct ArrowCheckBed {
        Ref<GameObject> m_ArrowObject;
        Ref<EmptyBed> m_EmptyBed;
    };

    std::vector<ArrowCheckBed> m_ArrowCheckBeds;
    /// The first-aid slot of the lesson, whose patient is the one to push.
    Required<DiagnozeEmptyArea> m_DiagnozeEmptyArea;

    void PackUp() override;

private:
    Routine Teach() override;

    /// Keeps the first free bed that no patient is on the way to for the lesson; false while there is none.
    bool FindBed();

    const ArrowCheckBed* m_Selected = nullptr;
};

}  // namespace velmora
