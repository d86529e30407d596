#include "patients/rehab/RebilitationStations.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/treatment/TreatmentSpot.h"

namespace velmora {
namespace {

/// How long the dumbbells and the mats are used.
constexpr float kTrainingSeconds = 5;
constexpr std::string_view kStart = "StartActivitie";
constexpr std::string_view kEnd = "EndActivitie";

}  // namespace

void RebilitationStation::OnServiceComplete() {
    DisableObject();
    if (m_HealhParticalSystem) m_HealhParticalSystem->Play();
    Train(*Ref(m_PatientActivitie->occupant()));
}

void RebilitationStation::FinishTraining(AiPatientController& patient) {
    if (m_HealhParticalSystem) m_HealhParticalSystem->Stop();
    patient.Discharge();
    if (m_CostumerTips) m_CostumerTips->ClientPay(1, kFee);
}

void ArmRebilitation::Train(AiPatientController& patient) {
    patient.m_Animator->SetOverrides(m_ArmRebilitationAnim);
    patient.m_Animator->SetTrigger(kStart);
    if (m_AnimatorHantel) m_AnimatorHantel->SetTrigger(kStart);
    After(kTrainingSeconds, [this, trainee = Ref(patient)] {
        if (m_AnimatorHantel) m_AnimatorHantel->SetTrigger(kEnd);
        if (trainee) FinishTraining(*trainee);
    });
}

void LegRebilitation::Train(AiPatientController& patient) {
    patient.m_Animator->SetOverrides(m_LegRebilitationAnim);
    patient.m_Animator->SetTrigger(kStart);
    Transform& carrier = *m_AiPatientHoldForAnim;
    const Vec3 rest = carrier.localPosition();
    patient.transform().SetParent(carrier);
    tween::Move(carrier, m_MovingDestination->position(), kWalkSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, &carrier, rest, trainee = Ref(patient)] {
            carrier.SetLocalPosition(rest);
            if (!trainee) return;
            trainee->transform().SetParent(nullptr);
            FinishTraining(*trainee);
        });
}

void YogaRebilitation::Train(AiPatientController& patient) {
    if (!m_ArmRebilitationAnim.empty()) patient.m_Animator->SetOverrides(Random::Pick(m_ArmRebilitationAnim));
    patient.m_Animator->SetTrigger(kStart);
    After(kTrainingSeconds, [this, trainee = Ref(patient)] {
        if (!m_NotEmergencyPatient) TreatmentSpot::m_PatientHealed.Raise();
        if (trainee) FinishTraining(*trainee);
    });
}

}  // namespace velmora
