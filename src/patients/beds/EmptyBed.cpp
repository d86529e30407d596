/*
 * Receives a patient from a stretcher, starts the treatment, and hides the free mark until the bed
 * has been cleaned. It also reports the bed to the manager's count, on its first frame and after
 * each cleaning.
 */
#include "patients/beds/EmptyBed.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/prescriptions/Recept.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora {

void EmptyBed::SetBedActivitieToAiCharacter(AiPatientController& patient) {
    StretcherBed::SetBedActivitieToAiCharacter(patient);
    if (m_Animator) m_Animator->SetTrigger("MoveInBed");
}

void EmptyBed::OnLaidIn(AiPatientController& patient) {
    patient.SetRecept(m_Recept->ReturnRecept(m_ReceptDeseaseType));
    patient.PinReceptToSpot();
    m_ActivatePatientTreatment.Raise();
    gameObject().SetActive(false);
    if (m_Animator) m_Animator->SetTrigger("MoveInBedEnd");
}

void EmptyBed::ActivateEmptyBed() {
    gameObject().SetActive(true);
    // The reservation made for the last patient is dropped here, before the bed is counted,
    // because counting may release a waiting stretcher at once.
    m_IsAiComing = m_IsFreeBed = m_PlayerUsingBed = false;
    m_CanPlayerUseBed = true;
    CountAsFree();
}

void EmptyBed::CountAsFree() const {
    if (!m_ChildBed) Ref(FindObject<PatientBedManager>())->AddEmptyBed();
}

bool EmptyBed::IsVacant() const {
    // The spot is in use from the start of the lift, so the bed stops being vacant before its
    // object is switched off.
    return gameObject().activeInHierarchy() && !m_AiPatientActivitie->IsUsed();
}

void EmptyBed::ActivateRugPlane() {
    m_RugPlane->ActivateRugPlane();
}

void EmptyBed::DiActivateRugPlane() {
    m_RugPlane->DiActivateRugPlane();
}

}  // namespace velmora
