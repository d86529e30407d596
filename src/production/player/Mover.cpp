/*
 * Advances the agent and a run blend by one frame per call, so the caller has to call it every
 * frame, also when nothing is pressed. Stick input is turned by the camera's heading before it
 * moves the agent.
 */
#include "production/player/Mover.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "production/player/CameraHolder.h"

namespace velmora {

void Mover::OnCreate() {
    m_CameraHolder = FindObject<CameraHolder>();
}

void Mover::SetMoveDirection(float x, float z) {
    const float heading = m_CameraHolder ? m_CameraHolder->transform().eulerAngles().y : 0;
    const Vec3 direction = Normalized(Yaw(heading) * Vec3(x, 0, z));
    if (direction == kZero) return CancelMove();

    transform().SetRotation(Slerp(transform().rotation(), LookRotation(direction), Time::delta() * m_RotateSpeed));
    m_NavMeshAgent->Move(direction * (m_MoveSpeed * Time::delta()));
    BlendToward(1, m_TransitionForwardSpeed);
}

void Mover::AnimationTransitionMove(float x, float y, float z) {
    BlendToward(glm::length(Vec3(x, y, z)), m_TransitionForwardSpeed);
}

void Mover::CancelMove() {
    BlendToward(0, m_TransitionBackwardSpeed);
}

void Mover::BlendToward(float target, float rate) {
    // At rate 14 and frames of 0.02 s, each step keeps 0.72 of the blend, so a stop from 1 takes
    // eight frames to fall below 0.1.
    m_RunAnimationTransition = Lerp(m_RunAnimationTransition, target, Clamp01(Time::delta() * rate));
    if (m_Animator) m_Animator->SetFloat("Run", m_RunAnimationTransition);
}

}  // namespace velmora
