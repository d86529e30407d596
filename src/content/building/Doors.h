#pragma once

#include "content/building/BuildingPlan.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// A doorway's posts and threshold, and the leaves of a sliding door, which open for whoever comes near.
void AddDoor(GameObject& parent, const BuildingPlan& plan, const Doorway& doorway);
/// Bars a doorway for as long as `parent` is on.
void AddBarrier(GameObject& parent, const BuildingPlan& plan, const Doorway& doorway);

}  // namespace velmora::content
