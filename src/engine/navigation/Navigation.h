#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

struct NavPath {
    /// From the start to the end, both included; empty when there is no mesh near the start.
    std::vector<Vec3> corners;
    /// False when it only gets as near to the goal as the mesh allows.
    bool complete = false;

    float length() const;
};

/// Questions to the navigation mesh; none of them moves anyone. The walkable world is flat, at height 0: the enabled
/// NavFloor areas, less the carving NavObstacle areas, less a clearance along every edge.
namespace Navigation {

/// How far the mesh keeps from walls and furniture. With rounding, a marker is safe from 0.4 m away.
inline constexpr float kClearance = 0.25f;

NavPath FindPath(const Vec3& from, const Vec3& to);
std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance);
bool IsOnMesh(const Vec3& point);
/// Takes in every change at once, without waiting for moved obstacles to settle.
void Rebuild();

}  // namespace Navigation
}  // namespace velmora
