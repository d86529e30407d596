#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "patients/stations/ServiceStation.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientController;
class Animator;
class ClientPayMoney;
class ParticleSystem;

/// A training station of the gym. It opens when its position's patient has arrived; once served, the patient trains
/// for a while, pays a fixed fee, and leaves healthy.
class RebilitationStation : public WorkStation {
public:
    static constexpr int kFee = 20;

    /// The position's spot.
    Required<AiPatientActivitie> m_PatientActivitie;
    Ref<ClientPayMoney> m_CostumerTips;
    Ref<ParticleSystem> m_HealhParticalSystem;

    /// Whether that much service has been given.
    bool CanSetDiagnozePatient(float service) const override { return service <= elapsed(); }

protected:
    RebilitationStation() { SwitchOffWhenHidden(); }

    /// The training starts; by now the station is hiding.
    virtual void Train(AiPatientController& patient) = 0;
    /// Whether the patient's end of activity is still to come, under way, or over already.
    enum class Ending { Due, UnderWay, Over };

    /// The patient gets up healthy, frees the position and pays.
    void FinishTraining(AiPatientController& patient, Ending ending = Ending::Due);

private:
    void OnServiceComplete() override;
};

/// Dumbbells.
class ArmRebilitation final : public RebilitationStation {
public:
    AnimationSet m_ArmRebilitationAnim;
    Ref<Animator> m_AnimatorHantel;

    void ActivateArmRebilitation() { Open(); }

private:
    void Train(AiPatientController& patient) override;
};

/// The walk along the bars: the patient is carried from one end to the other.
class LegRebilitation final : public RebilitationStation {
public:
    static constexpr float kWalkSeconds = 5;
    /// The patient starts coming to a stand this far into the walk; its clip for that should outlast the walk.
    static constexpr float kStandSeconds = 3.5f;

    AnimationSet m_LegRebilitationAnim;
    Required<Transform> m_AiPatientHoldForAnim;
    Required<Transform> m_MovingDestination;

    void ActivateLegRebilitation() { Open(); }

private:
    void Train(AiPatientController& patient) override;
};

/// A yoga mat, the one training that counts for the emergency-call event.
class YogaRebilitation final : public RebilitationStation {
public:
    /// One is chosen at random for each patient.
    std::vector<AnimationSet> m_ArmRebilitationAnim;
    bool m_NotEmergencyPatient = false;

    void ActivateYogaRebilitation() { Open(); }

private:
    void Train(AiPatientController& patient) override;
};

}  // namespace velmora
