/*
 * Starts tweens that turn or move an object, mostly once and for good when the component is
 * created or first runs. FixedRotation instead rewrites its rotation every frame, and
 * RotatePurchare turns only when asked.
 */
#include "presentation/cosmetic/Motions.h"

#include "engine/Gameplay.h"

namespace velmora {
namespace {

void SpinForever(Transform& target, const Vec3& degrees, float seconds) {
    // Linear easing keeps the speed even where one loop meets the next.
    tween::Spin(target, degrees, seconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

}  // namespace

void ProcessingIconAnim::OnCreate() {
    SpinForever(transform(), {0, 0, -360}, 1);
}

void RotationAnim::OnFirstFrame() {
    SpinForever(transform(), m_rotationVector, m_TimeRotation);
}

void BeamsRotation::OnFirstFrame() {
    constexpr float kSecondsPerTurn = 10;
    SpinForever(transform(), {0, 0, 360}, kSecondsPerTurn);
}

void TimerRotationHelper::OnFirstFrame() {
    constexpr float kRestSeconds = 0.5f;
    constexpr float kTickSeconds = 0.5f;
    constexpr Easing kTick{Ease::OutBack, 2};

    clockArrow->SetLocalRotation(kNoRotation);
    const Tween round = tween::Sequence(*clockArrow);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Each quarter takes 0.5 s of rest and 0.5 s of turning, so a full round lasts 4 s and
        // ends where it began.
        round.AppendInterval(kRestSeconds).Append(tween::Spin(*clockArrow, {0, 0, 90}, kTickSeconds).SetEase(kTick));
    }
    round.SetLoops(Tween::kForever);
}

void FixedRotation::OnLateUpdate() {
    // Done in the late update, so that turns made by the parent earlier in the frame are undone.
    transform().SetRotation(kNoRotation);
}

void FloatingAnimation::AnimationReward() {
    PopIn(transform(), {.from = 0.5f, .seconds = 0.5f});
    // The end point is fixed at the call, from the place where the object then stands.
    tween::LocalMove(transform(), transform().localPosition() + m_MovePosition, m_MoveTime)
        .SetEase(m_MoveEase)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RotatePurchare::RotatePurchareObj(const Vec3& angles) {
    constexpr Vec3 kLyingFlat{90, 0, 0};
    for (Transform* turned : {&transform(), m_Label.get()}) {
        if (!turned) continue;
        // An earlier turn still under way would pull against the new one. Angles of {0, 90, 0} end
        // at {90, 90, 0}.
        tween::Kill(*turned);
        tween::Rotate(*turned, Euler(angles + kLyingFlat), 1).SetEase(Ease::InOutSine);
    }
}

}  // namespace velmora
