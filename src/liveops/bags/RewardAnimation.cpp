/*
 * Runs two tweens on one transform, a single growth and an endless bob, which KillAnimation stops
 * together.
 */
#include "liveops/bags/RewardAnimation.h"

#include "engine/Gameplay.h"

namespace velmora {
namespace {

constexpr float kGrowFrom = 0.5f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void RewardAnimation::AnimationReward() {
    Transform& model = transform();
    // An earlier kill may have left the model partway, so position and scale start afresh.
    model.SetLocalPosition(kZero);
    model.SetLocalScale(kGrowFrom);
    tween::Scale(model, 1, kGrowSeconds).SetEase(Ease::OutBack);
    tween::LocalMove(model, m_MovePosition, m_MoveTime).SetEase(m_MoveEase).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RewardAnimation::KillAnimation() {
    tween::Kill(transform());
}

}  // namespace velmora
