/*
 * Moves the rig in two ways, with m_CameraFollowPlayer deciding between them: small steps toward a
 * target, or tweened trips. A trip out stores the current position and switches following off; the
 * trip back leads to that position and switches following on when it completes. CameraBackToPlayer
 * therefore needs an earlier trip out, as movePosition starts at zero.
 */
#include "production/player/CameraHolder.h"

#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"

namespace velmora {
namespace {

constexpr float kFollowRate = 8;
constexpr float kReturnShare = 0.7f;

/// Turns the direction and blends the length, both as seen from the world's origin.
Vec3 SlerpPosition(const Vec3& from, const Vec3& to, float t) {
    constexpr float kTinySine = 1e-4f;

    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = glm::cross(a, b);
    const float sine = glm::length(axis);
    // Parallel, opposite or zero vectors give no usable axis to divide by, so they get a straight
    // blend.
    if (sine < kTinySine) return Lerp(from, to, t);

    const float angle = std::atan2(sine, glm::dot(a, b));
    return glm::angleAxis(angle * t, axis / sine) * a * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void CameraHolder::FollowPlayer(const Transform& target) {
    if (!m_CameraFollowPlayer) return;
    // A frame of 0.02 s covers 0.16 of the remaining way; the clamp keeps frames longer than 0.125
    // s from overshooting.
    const float share = Clamp01(kFollowRate * Time::delta());
    transform().SetPosition(SlerpPosition(transform().position(), target.position(), share));
}

Tween CameraHolder::CameraMoveAnimationToPosition(const Transform& target) {
    return CameraMoveToPosition(target, m_CameraMoveDelayForward);
}

Tween CameraHolder::CameraMoveToPosition(const Transform& target, float delay) {
    movePosition = transform().position();
    m_CameraFollowPlayer = false;
    return Trip(target.position(), m_CameraMoveTime, delay);
}

Tween CameraHolder::CameraBackToPlayer() {
    return Trip(movePosition, kReturnShare * m_CameraMoveTime, m_CameraMoveDelayBackward).OnComplete([this] {
        m_CameraFollowPlayer = true;
    });
}

Tween CameraHolder::Trip(const Vec3& destination, float seconds, float delay) {
    return tween::Sequence(*this).AppendInterval(delay).Append(
        tween::Move(transform(), destination, seconds).SetEase(m_CameraMoveEase));
}

void CameraHolder::RotateCamera(const Vec3& eulerAngles, float seconds) {
    tween::Rotate(transform(), Euler(eulerAngles), seconds).SetEase(Ease::InOutQuad);
}

void CameraHolder::CameraViewField(float degrees) {
    // Two changes running at once would both write fieldOfView.
    StopAllRoutines();
    StartRoutine(ChangeViewField(degrees));
}

Routine CameraHolder::ChangeViewField(float degrees) {
    const float start = m_Camera->fieldOfView;
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // Counts seconds, and the clamp below makes the last step land exactly on `degrees`.
        t += Time::delta();
        m_Camera->fieldOfView = Lerp(start, degrees, Clamp01(t));
    }
}

}  // namespace velmora
