/*
 * Takes a stretcher from being offered, through being pushed, to vanishing. Attach withdraws the
 * offer and sets it rolling, and Detach stands it still again; IsPacientPick has no flag of its
 * own but reads the agent that SetRolling switches. The player's calls wrap these two and also
 * keep m_Doctor, so a pusher who is attached directly does not count as the player. Once the
 * patient is out, ResetMedicalStretcher hides it and restores the state for its next use.
 */
#include "patients/emergency/MedicalStretcherController.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/HealthStage.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/RugPlane.h"
#include "production/player/Mover.h"

namespace velmora {
namespace {

constexpr float kAttachSeconds = 0.35f;
constexpr float kSirenOffSeconds = 0.15f;
constexpr float kVanishDelay = 1;
constexpr float kVanishSeconds = 0.5f;

}  // namespace

void MedicalStretcherController::OnCreate() {
    m_EmptyBadLabel = LabelManager::Instance()->ReturnLabelNotFromList(m_LabelEnum);
    m_EmptyBadLabel->gameObject().SetActive(false);
}

void MedicalStretcherController::Attach(Transform& pusher) {
    Offer(false);
    taken_ = true;
    // The tutorial may offer it while the ambulance is still rolling it out.
    transform().SetParent(nullptr);
    SetRolling(true);

    // A tween still running on the pusher would pull against the two below. Their goals are local
    // to the handle, so the parent has to be set first.
    tween::Kill(pusher);
    pusher.SetParent(m_DoctorPosition->transform());
    tween::LocalMove(pusher, kZero, kAttachSeconds);
    tween::LocalRotate(pusher, kNoRotation, kAttachSeconds);
}

void MedicalStretcherController::Detach(Transform* pusher) {
    SetRolling(false);
    // Without a pusher the stretcher is still put to standing.
    if (!pusher) return;
    tween::Kill(*pusher);
    pusher->SetParent(nullptr);
}

void MedicalStretcherController::SetRolling(bool rolling) {
    m_NavMeshObstacle->SetEnabled(!rolling);
    m_NavMeshAgent->SetEnabled(rolling);
}

void MedicalStretcherController::ActivateMedicalController(Transform& doctor) {
    m_Doctor = doctor;
    Attach(doctor);
    // Pulling the stretcher away gives its first-aid area back at once.
    m_HealthStage->LeaveArea();
}

void MedicalStretcherController::MedicalStrecherController(float x, float z, float speed) {
    m_Mover->SetWalkspeed(speed);
    m_Mover->SetMoveDirection(x, z);
    TurnWheels({x, 0, z});
}

void MedicalStretcherController::TurnWheels(const Vec3& direction) {
    const Quat heading = LookRotation(Normalized(direction));
    // Compares the new heading with the one from the last call, so m_Rotation may be overwritten
    // only afterwards. With an unchanged heading the difference is 0 and both flags go false.
    const float turn = DeltaAngle(EulerAngles(heading).y, EulerAngles(m_Rotation).y);
    m_Animator->SetBool("Lefth", turn > 0);
    m_Animator->SetBool("Right", turn < 0);
    m_Rotation = heading;
}

void MedicalStretcherController::DisableMedicalController() {
    Detach(std::exchange(m_Doctor, nullptr));
}

bool MedicalStretcherController::IsPacientPick() const {
    return m_NavMeshAgent->enabled();
}

void MedicalStretcherController::ActivateEmergencySiren() {
    PopIn(*m_EmergencySiren);
}

void MedicalStretcherController::DisableEmergencySiren() {
    PopOut(*m_EmergencySiren, kSirenOffSeconds);
}

void MedicalStretcherController::Offer(bool offered) {
    m_RugPlane->ResetRugPlane();
    m_PickUpSprite->SetActive(offered);
    m_DoctorPosition->SetEnabled(offered);
}

void MedicalStretcherController::ActivatePickUpPosition() {
    // The offer can come after somebody has taken the stretcher early; without this test the
    // handle would be switched on again under its pusher.
    if (!IsPacientPick()) Offer(true);
}

// More than a withdrawal: the first-aid result is lost too, so it must not be called for a patient
// who is on the way to a bed.
void MedicalStretcherController::DisablePickUpPosition() {
    Offer(false);
    taken_ = false;
    m_HealthStage->Reset();
}

void MedicalStretcherController::ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum bed) {
    if (m_EmptyBadLabel) m_EmptyBadLabel->DisableLabel();
    // The bed is recorded before the offer, so whoever takes the stretcher finds its goal already
    // set.
    m_HealthStage->ReleaseFor(bed);
    m_AiPatientReceiverPickup->CanComePickUpPacient(bed);
    Offer(true);
}

void MedicalStretcherController::ActivateEmptyBadLabel() {
    m_EmptyBadLabel->LabelActivation(*m_EmptyBadLabelPosition);
}

void MedicalStretcherController::ResetMedicalStretcher() {
    // Stops an earlier tween on the stretcher, so that two of them do not scale it at once.
    tween::Kill(transform());
    // The delay of 1 second and the shrinking of 0.5 put the steps below 1.5 seconds after the
    // call; until then the patient's first-aid result still stands.
    tween::Scale(transform(), 0, kVanishSeconds).SetDelay(kVanishDelay).SetEase(Ease::InBack).OnComplete([this] {
        m_HealthStage->InstiantateParticals();
        gameObject().SetActive(false);
        // Full size returns only once the object is hidden, so it does not flash up, and its next
        // use does not start at scale 0.
        transform().SetLocalScale(1);
        DisablePickUpPosition();
        m_AiPatientReceiverPickup->CanComePickUpPacient(ActivitiesObjectEnum::Spec_Doctor_Room);
        m_AiPatientReceiverPickup->ReturnAiPatientActivitie().EnvironmentUsingFinish();
    });
}

}  // namespace velmora
