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

void RebilitationStation::FinishTraining(AiPatientController& patient, Ending ending) {
    if (m_HealhParticalSystem) m_HealhParticalSystem->Stop();
    if (ending == Ending::Due) {
        patient.Discharge();
    } else {
        patient.ChangeSkinHealty();
        m_PatientActivitie->EnvironmentUsingFinish();
        // What the end of the clip would have done, had it still been to come.
        if (ending == Ending::Over) patient.LeaveOrStartAnotherActivitieAnimator();
    }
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
    After(kStandSeconds, [trainee = Ref(patient)] {
        if (trainee) trainee->ActivateEndActivitie();
    });
    tween::Move(carrier, m_MovingDestination->position(), kWalkSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, &carrier, rest, trainee = Ref(patient)] {
            if (!trainee) {
                carrier.SetLocalPosition(rest);
                return;
            }
            // Let go at the far end, before the carrier goes back for the next. The end of coming to a stand lets
            // go too: one that has already been let go will hear no more of it.
            const bool stillCarried = trainee->transform().parent() == &carrier.gameObject();
            trainee->transform().SetParent(nullptr);
            carrier.SetLocalPosition(rest);
            FinishTraining(*trainee, stillCarried ? Ending::UnderWay : Ending::Over);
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
