#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Animator;
class CameraHolder;
class NavAgent;

/// Walks the player, or the stretcher they push, by the joystick. Its run blend is the game's test for standing still.
class Mover : public Component {
public:
    static constexpr float kStandingBlend = 0.1f;

    Required<NavAgent> m_NavMeshAgent;
    /// Receives the run blend as "Run".
    Ref<Animator> m_Animator;
    float m_MoveSpeed = 3.75f;
    float m_RotateSpeed = 14;
    float m_TransitionForwardSpeed = 12;
    float m_TransitionBackwardSpeed = 14;

    /// One frame of walking at full speed, however far the stick is pushed. Up is away from the camera.
    void SetMoveDirection(float x, float z);
    /// One frame of the run blend moving toward the vector's length.
    void AnimationTransitionMove(float x, float y, float z);
    /// One frame of standing.
    void CancelMove();
    void SetWalkspeed(float speed) { m_MoveSpeed = speed; }

    float ReturnRunAnimationTransitionFloat() const { return m_RunAnimationTransition; }
    /// What picking up, dropping and paying ask for.
    bool IsStanding() const { return m_RunAnimationTransition <= kStandingBlend; }
    /// The strict form, which serving, panels and the elevator ask for.
    bool IsAtRest() const { return m_RunAnimationTransition < kStandingBlend; }

private:
    void OnCreate() override;

    void BlendToward(float target, float rate);

    Ref<CameraHolder> m_CameraHolder;
    float m_RunAnimationTransition = 0;
};

}  // namespace velmora
