#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "patients/agent/ActivitiesObjectEnum.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class AiPatientReceiverPickUp;
class Animator;
class HealthStage;
class Label;
class Mover;
class NavAgent;
class NavObstacle;
class RugPlane;

/// A stretcher: whether it may be taken, how the player pushes it, and how it vanishes once emptied.
class MedicalStretcherController : public Component {
public:
    Required<Mover> m_Mover;
    Required<NavAgent> m_NavMeshAgent;
    Required<NavObstacle> m_NavMeshObstacle;
    /// The handle: the trigger that takes the stretcher, on the point where its pusher stands.
    Required<Collider> m_DoctorPosition;
    Required<Animator> m_Animator;
    /// Shown while the stretcher may be taken.
    Required<GameObject> m_PickUpSprite;
    Required<RugPlane> m_RugPlane;
    Required<GameObject> m_EmergencySiren;
    Required<AiPatientReceiverPickUp> m_AiPatientReceiverPickup;
    Required<HealthStage> m_HealthStage;
    LabelEnum m_LabelEnum = LabelEnum::EmptyPatientBadLabel;
    Required<Transform> m_EmptyBadLabelPosition;

    /// The player takes it, pushes it by the joystick's axes for a frame, and lets go.
    void ActivateMedicalController(Transform& doctor);
    void MedicalStrecherController(float x, float z, float speed);
    void DisableMedicalController();
    /// Somebody is pushing it.
    bool IsPacientPick() const;
    bool IsPushedByPlayer() const { return m_Doctor.get() != nullptr; }
    /// Somebody has taken it since it was last made ready: a push too short to be seen still counts.
    bool WasTaken() const { return taken_; }

    void ActivateEmergencySiren();
    void DisableEmergencySiren();
    /// Offers the stretcher, unless somebody holds it already.
    void ActivatePickUpPosition();
    /// Withdraws the offer, and forgets who took it and what first aid it had: for a stretcher made ready anew.
    void DisablePickUpPosition();
    /// Offers the stretcher for the way to a bed of that kind.
    void ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum bed);
    void ActivateEmptyBadLabel();
    /// Emptied: it shrinks away and returns to its pool.
    void ResetMedicalStretcher();

    /// Draws a pusher onto the handle, and sets it free again.
    void Attach(Transform& pusher);
    void Detach(Transform* pusher);

private:
    void OnCreate() override;

    void Offer(bool offered);
    /// Rolling, it is an agent on the floor; standing, it is an obstacle.
    void SetRolling(bool rolling);
    void TurnWheels(const Vec3& direction);

    Ref<Transform> m_Doctor;
    Ref<Label> m_EmptyBadLabel;
    Quat m_Rotation = kNoRotation;
    bool taken_ = false;
};

}  // namespace velmora
