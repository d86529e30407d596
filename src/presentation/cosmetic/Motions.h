#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

// Components that keep turning or moving their own object.
namespace velmora {

/// A busy icon: one clockwise turn a second.
class ProcessingIconAnim : public Component {
private:
    void OnCreate() override;
};

/// Turns by `m_rotationVector` every `m_TimeRotation` seconds.
class RotationAnim : public Component {
public:
    Vec3 m_rotationVector{0, 360, 0};
    float m_TimeRotation = 1;

private:
    void OnFirstFrame() override;
};

/// The slowly turning rays behind a reward.
class BeamsRotation : public Component {
private:
    void OnFirstFrame() override;
};

/// The hand of a timer icon, which ticks round in quarters.
class TimerRotationHelper : public Component {
public:
    Required<Transform> clockArrow;

private:
    void OnFirstFrame() override;
};

/// Stays upright and unturned, whatever its parent does.
class FixedRotation : public Component {
private:
    void OnLateUpdate() override;
};

/// Pops up and then drifts to and fro by `m_MovePosition`.
class FloatingAnimation : public Component {
public:
    Vec3 m_MovePosition{0, 0.2f, 0};
    float m_MoveTime = 1;
    Ease m_MoveEase = Ease::InOutSine;

    void AnimationReward();

private:
    void OnCreate() override { AnimationReward(); }
};

/// Swings a purchase marker that lies on the floor, and its label, round to new angles.
class RotatePurchare : public Component {
public:
    Ref<Transform> m_Label;

    void RotatePurchareObj(const Vec3& angles);
    void SetLabelObject(Transform& label) { m_Label = label; }
};

}  // namespace velmora
