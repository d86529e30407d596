/*
 * Runs a prosthesis station as a loop: the room manager sends a patient to the spot, the station
 * measures it, and the treatment on the same spot takes over until the limb is fitted. The end of
 * the treatment then calls the next patient, which closes the loop.
 */
#include "patients/prosthesis/ProthesisDiagnoze.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "patients/prosthesis/ProthesisRoomManager.h"

namespace velmora {
namespace {

constexpr std::string_view kWorking = "StartWorking";
constexpr float kGetUpSeconds = 0.5f;

}  // namespace

Routine ProthesisTreatment::LastHealhPacient() {
    // Kept before the wait, so that the patient who paid is also the one discharged.
    const Ref<AiPatientController> healed = patient();
    co_await PaidHeal(healed, kGetUpSeconds);
    healed->Discharge();
    m_ProthesisDiagnoze->MovePatientToDiagnoze();
    Close();
}

void ProthesisDiagnoze::MovePatientToDiagnoze() {
    m_ProthesisRoomManager->StartMoveInProthesisRoom(*m_PatientActivitie, *this);
}

void ProthesisDiagnoze::ActivateOperationEffect() {
    if (m_ProthesisDiagnozeMachineAnimator) m_ProthesisDiagnozeMachineAnimator->SetBool(kWorking, true);
}

void ProthesisDiagnoze::DisableOperationEffect() {
    if (m_ProthesisDiagnozeMachineAnimator) m_ProthesisDiagnozeMachineAnimator->SetBool(kWorking, false);
}

// The spot must be occupied here. The prescription is set and pinned before the treatment starts,
// since that is what the treatment is to fulfil; the station hides first, as its own part is over.
void ProthesisDiagnoze::OnServiceComplete() {
    AiPatientController& patient = *Ref(m_PatientActivitie->occupant());
    patient.SetRecept(m_Recept->ReturnRecept(patient.ReturnDeseasesType()));
    patient.PinReceptToSpot();
    DisableObject();
    m_ProthesisTreatment->ActivatePacientTreatment();
}

}  // namespace velmora
