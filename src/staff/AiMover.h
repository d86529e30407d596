#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Animator;
class NavAgent;

/// How every computer-driven character walks. It has no frame work of its own: its owner calls it.
class AiMover : public Component {
public:
    Required<NavAgent> m_NavMeshAgent;
    Required<Animator> m_Animator;
    /// How fast the run blend fades, and how fast the turn gathers pace, on arriving; both per second.
    float m_TransitionBackwardSpeed = 14;
    float m_RotationSpeed = 2.5f;

    /// One step of a walk; true once the character rests within `arrivalRadius` of the target and faces as it does.
    bool MovoToTarget(const Transform& target, float arrivalRadius);

    /// Plans a path only when the point is new or the agent has none.
    void SetMovePosition(const Vec3& point);
    void SetDestination(const Transform& target);
    /// For a character that is already near: fades its run, then turns it; true when both are done.
    bool IsStoppedMove(const Transform& target);
    /// Fades the run blend by one step; true when it already counts as standing.
    bool AnimationMoveTransitionCancel();
    void UpdateAnimator(const Vec3& velocity);

    /// During rush hour the new speed waits for its end.
    void SetWalkspeed(float value);
    void EnableBuffSpeed();
    void DisaleBuffSpeed();

private:
    bool FaceTarget(const Transform& target);

    float m_RunAnimationTransition = 0;
    float m_RotationPercent = 0;
    Vec3 m_MovePosition = kZero;
    float speed = 2;
    bool isBuffActive = false;
};

}  // namespace velmora
