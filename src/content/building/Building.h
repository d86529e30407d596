#pragma once

#include <functional>
#include <string>

#include "content/building/BuildingPlan.h"
#include "engine/core/Event.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The hook that is run when the key named by a room's `lockedBy` has been used.
using OpeningOf = std::function<EventList&(const std::string& lockedBy)>;

/// Builds a floor's rooms, walls, doors, decor and grounds, with their part of the navigation mesh.
void AddBuilding(GameObject& parent, const BuildingPlan& plan, int storeysBelow, const OpeningOf& openingOf);

}  // namespace velmora::content
