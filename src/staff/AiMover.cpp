/*
 * Walks a character to a target with the navigation agent and keeps its animator in step.
 * MovoToTarget is meant to be called again and again until it returns true, as blends and turns
 * advance by one frame's time per call. The run blend is shared: UpdateAnimator sets it from the
 * velocity, and AnimationMoveTransitionCancel lets it fade.
 */
#include "staff/AiMover.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace velmora {
namespace {

constexpr float kStandingBlend = 0.1f;
constexpr float kFacingDegrees = 0.01f;
constexpr float kSamePoint = 1e-5f;
constexpr float kRushHourFactor = 1.5f;

}  // namespace

// True needs three things: being within the radius, a run blend that has faded, and the target's
// rotation.
bool AiMover::MovoToTarget(const Transform& target, float arrivalRadius) {
    if (Distance(transform().position(), target.position()) <= arrivalRadius && IsStoppedMove(target)) return true;
    SetDestination(target);
    return false;
}

void AiMover::SetMovePosition(const Vec3& point) {
    NavAgent& agent = *m_NavMeshAgent;
    if (!agent.enabled()) return;
    agent.isStopped = false;
    // A new path is requested only when there is none or the point has moved, so calls in every
    // frame for a target at rest do not plan the same route again.
    if (!agent.hasPath() || Distance(point, m_MovePosition) >= kSamePoint) {
        m_MovePosition = point;
        agent.SetDestination(point);
    }
    UpdateAnimator(agent.velocity());
}

void AiMover::SetDestination(const Transform& target) {
    SetMovePosition(target.position());
}

bool AiMover::IsStoppedMove(const Transform& target) {
    // The order matters: the turn begins only once the run blend is down to the standing level.
    if (AnimationMoveTransitionCancel() && FaceTarget(target)) return true;
    m_NavMeshAgent->isStopped = true;
    return false;
}

bool AiMover::AnimationMoveTransitionCancel() {
    if (m_RunAnimationTransition <= kStandingBlend) return true;
    // Each call takes away a share of what is left, as 1, 0.8, 0.64 for a share of 0.2. That nears
    // zero without landing on it, hence the threshold above.
    m_RunAnimationTransition = Lerp(m_RunAnimationTransition, 0.0f, Clamp01(Time::delta() * m_TransitionBackwardSpeed));
    m_Animator->SetFloat("Run", m_RunAnimationTransition);
    return false;
}

bool AiMover::FaceTarget(const Transform& target) {
    if (Angle(transform().rotation(), target.rotation()) < kFacingDegrees) {
        m_RotationPercent = 0;
        return true;
    }
    m_RotationPercent += m_RotationSpeed * Time::delta();
    // The turn starts from the current rotation while the share grows, so it speeds up and ends
    // exactly on the target once the share reaches 1.
    transform().SetRotation(Slerp(transform().rotation(), target.rotation(), m_RotationPercent));
    return false;
}

void AiMover::UpdateAnimator(const Vec3& velocity) {
    // In local space z is the forward part of the velocity, so sideways motion adds nothing and
    // moving backwards is negative.
    m_RunAnimationTransition = transform().InverseTransformDirection(velocity).z;
    m_Animator->SetFloat("Run", m_RunAnimationTransition);
    m_Animator->SetFloat("MovementSpeed", std::max(m_RunAnimationTransition, 1.0f));
}

void AiMover::SetWalkspeed(float value) {
    speed = value;
    // During a buff the new speed is only stored. With 2 buffed to 3, setting 4 leaves the agent
    // at 3 until DisaleBuffSpeed gives it 4.
    if (!isBuffActive) m_NavMeshAgent->speed = speed;
}

void AiMover::EnableBuffSpeed() {
    isBuffActive = true;
    // Worked out from the stored speed and not from the agent's, so enabling twice does not
    // multiply twice.
    m_NavMeshAgent->speed = speed * kRushHourFactor;
}

void AiMover::DisaleBuffSpeed() {
    isBuffActive = false;
    m_NavMeshAgent->speed = speed;
}

}  // namespace velmora
