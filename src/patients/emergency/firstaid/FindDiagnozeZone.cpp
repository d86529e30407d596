#include "patients/emergency/firstaid/FindDiagnozeZone.h"

#include "engine/Gameplay.h"
#include "patients/PatientTags.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"

namespace velmora {
namespace {

constexpr float kPadFlashSeconds = 0.2f;

}  // namespace

void FindDiagnozeZone::OnTriggerEnter(Collider& other) {
    auto* slot = Tagged<DiagnozeEmptyArea>(other, tags::kDiagnozeArea);
    if (!slot || !stretcher->IsPushedByPlayer()) return;
    HealthStage& stage = *stretcher->m_HealthStage;
    if (stage.IsHealthy() || stage.m_IsDiagnozeZoneFound) return;
    if (stage.m_MedicalStretcherType != slot->m_MedicalStretcherType) return;

    slot->ActivateRugPlane();
    stage.m_IsDiagnozeZoneFound = true;
    slot->ActivateDiagnozeZone(*m_AiPatientActivitie);
    m_ActivateDoctorController.Raise();
    tween::DelayedCall(*slot, kPadFlashSeconds, [slot] { slot->DiActivateRugPlane(); });
}

void FindDiagnozeZone::OnTriggerExit(Collider& other) {
    // Taken off its area, it is parked again only once it has been pushed out and onto an area, that one or another:
    // the area it leaves opens round it, which is no arrival.
    if (!Tagged<DiagnozeEmptyArea>(other, tags::kDiagnozeArea) || !stretcher->IsPushedByPlayer()) return;
    stretcher->m_HealthStage->m_IsDiagnozeZoneFound = false;
}

}  // namespace velmora
