#pragma once

#include "patients/stations/ServiceStation.h"
#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class Animator;
class ProthesisRoomManager;
class Recept;

class ProthesisDiagnoze;

/// The treatment at a prosthesis station: the patient, already measured, takes the printed limb, pays, and gets up
/// half a second later; only then is the next patient called, so that the one leaving frees its place first.
class ProthesisTreatment final : public TreatmentSpot {
public:
    Required<ProthesisDiagnoze> m_ProthesisDiagnoze;

private:
    Routine LastHealhPacient() override;
};

/// A prosthesis station, where a called patient is measured for 2 s whoever serves, and then waits on the same spot
/// for the limb prescribed. It calls the next patient on its first frame and after each that is fitted.
class ProthesisDiagnoze : public ClockStation {
public:
    ProthesisDiagnoze() { SwitchOffWhenHidden(); }

    Required<ProthesisRoomManager> m_ProthesisRoomManager;
    Required<ProthesisTreatment> m_ProthesisTreatment;
    /// The station's spot, which is also its treatment's.
    Required<AiPatientActivitie> m_PatientActivitie;
    Required<Recept> m_Recept;
    /// Works while "StartWorking" is on.
    Ref<Animator> m_ProthesisDiagnozeMachineAnimator;

    void MovePatientToDiagnoze();
    void ActivatePatientOperation() { Open(); }

    void ActivateOperationEffect() override;
    void DisableOperationEffect() override;

private:
    void OnFirstFrame() override { MovePatientToDiagnoze(); }
    void OnServiceComplete() override;
};

}  // namespace velmora
