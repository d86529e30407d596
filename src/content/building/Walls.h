#pragma once

#include "content/building/BuildingPlan.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

inline constexpr float kWallHeight = 0.8f;
inline constexpr float kWallThickness = 0.3f;
inline constexpr float kStoreyHeight = 3;

/// Walls wherever two rooms meet or a room meets the outside, and below the outer ones the storeys that carry them.
void AddWalls(GameObject& parent, const BuildingPlan& plan, int storeysBelow);

}  // namespace velmora::content
