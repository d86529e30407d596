/*
 * Runs the intro ride as a state machine over leg_. Activation starts the arrival, physics steps
 * move the taxi along its spline with the camera rig following, and DropOff halts it and glides
 * the rig to the spawn point. The taxi then leaves and switches its object off near the end of the
 * route.
 */
#include "presentation/tutorial/Taxi.h"

#include "engine/Gameplay.h"
#include "engine/spline/SplineFollower.h"
#include "production/player/CameraHolder.h"

namespace velmora {
namespace {

constexpr float kStopSeconds = 0.3f;
constexpr float kGlideSeconds = 1;
constexpr float kStandSeconds = 1.5f;
constexpr float kEndOfRoute = 0.99f;

}  // namespace

void Taxi::OnCreate() {
    m_CameraHolder = FindObject<CameraHolder>();
    m_CameraHolder->transform().SetPosition(Flat(transform().position()));
}

void Taxi::TaxiMovementActivation() {
    m_DisableCharacterTutorial.Raise();
    gameObject().SetActive(true);
    leg_ = Leg::Arriving;
}

void Taxi::OnPhysicsStep() {
    if (leg_ != Leg::Arriving && leg_ != Leg::Leaving) return;
    const float fraction = m_SplineFollower->percent();
    // Leaving, it vanishes before the move that would take it past the end of its route.
    if (leg_ == Leg::Leaving && fraction > kEndOfRoute) {
        gameObject().SetActive(false);
        return;
    }
    m_SplineFollower->Move(Time::delta() * m_MovingSpeed);
    if (leg_ == Leg::Leaving) return;

    m_CameraHolder->FollowPlayer(transform());
    // The fraction predates this step's move: a step that goes from 0.49 to 0.51 does not trigger
    // the stop at 0.5, the next one does.
    if (fraction > m_PlayerSpawnPosition) StartRoutine(DropOff());
}

Routine Taxi::DropOff() {
    // In this leg OnPhysicsStep returns at once, so the taxi stands still and no second drop-off
    // starts.
    leg_ = Leg::DroppingOff;
    co_await Seconds(kStopSeconds);

    Transform& rig = m_CameraHolder->transform();
    tween::Move(rig, Flat(m_PlayerSpawnTransform->position()) + kUp * rig.position().y, kGlideSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([spot = Ref<Transform>(m_PlayerSpawnTransform)] { m_EnableCharacterTutorial.Raise(*spot); });
    // Counted from the start of the glide, which is not awaited: the character appears after about
    // 1 second and the taxi leaves half a second later.
    co_await Seconds(kStandSeconds);
    leg_ = Leg::Leaving;
}

}  // namespace velmora
