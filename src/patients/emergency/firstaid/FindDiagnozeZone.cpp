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

void FindDiagnozeZone::OnTriggerStay(Collider& other) {
    auto* slot = Tagged<DiagnozeEmptyArea>(other, tags::kDiagnozeArea);
    if (!slot || !stretcher->IsPushedByPlayer()) return;
    const HealthStage& stage = *stretcher->m_HealthStage;
    if (stage.IsHealthy() || stage.m_MedicalStretcherType != slot->m_MedicalStretcherType) return;

    slot->ActivateRugPlane();
    slot->ActivateDiagnozeZone(*m_AiPatientActivitie);
    m_ActivateDoctorController.Raise();
    tween::DelayedCall(*slot, kPadFlashSeconds, [slot] { slot->DiActivateRugPlane(); });
}

}  // namespace velmora
