#include "presentation/guidance/DrawPath.h"

#include "engine/Gameplay.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace velmora {
namespace {

constexpr float kRepathSeconds = 1;
/// A corner this near the line's start has been rounded.
constexpr float kCornerReach = 0.6f;

}  // namespace

void DrawPath::SetDestination(Transform& target) {
    if (m_Tutorial || m_Destination == &target) return;
    m_Destination = target;
    FindPath();
}

void DrawPath::DisableDrawPath() {
    if (m_Tutorial) return;
    m_Destination = nullptr;
    m_LineRenderer->points.clear();
}

void DrawPath::HoldOn(Transform& target) {
    SetDestination(target);
    m_Tutorial = true;
}

void DrawPath::Release() {
    m_Tutorial = false;
    DisableDrawPath();
}

void DrawPath::SetNavMesh(NavAgent& agent) {
    agent_ = agent;
    FindPath();
}

void DrawPath::OnLateUpdate() {
    std::vector<Vec3>& points = m_LineRenderer->points;
    points.clear();
    if (!m_Destination) return;

    // Asked again also while no way is known, so that a line lost with its agent or its floor comes back.
    elapsed += Time::delta();
    if (elapsed > kRepathSeconds) FindPath();
    const Vec3 start = transform().position();
    if (corners_.size() > 1 && Distance(start, corners_.front()) < kCornerReach) corners_.erase(corners_.begin());

    points.push_back(start + YPos);
    for (const Vec3& corner : corners_) points.push_back(corner + YPos);
}

/// Only asks the way: giving the agent the destination would make it walk there.
void DrawPath::FindPath() {
    elapsed = 0;
    corners_.clear();
    if (!m_Destination || !agent_ || !agent_->enabled()) return;
    corners_ = Navigation::FindPath(agent_->transform().position(), m_Destination->position()).corners;
    if (!corners_.empty()) corners_.erase(corners_.begin());
}

}  // namespace velmora
