#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace velmora {

/// The bob of a bag's model: it grows in, then floats back and forth for as long as it is shown.
class RewardAnimation : public Component {
public:
    Vec3 m_MovePosition{0, 0.25f, 0};
    float m_MoveTime = 0.9f;
    Ease m_MoveEase = Ease::InOutSine;

    void AnimationReward();
    void KillAnimation();
};

}  // namespace velmora
