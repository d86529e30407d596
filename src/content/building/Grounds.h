#pragma once

#include "content/building/BuildingPlan.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The world round the building, further than the camera sees: lawn, the plan's patches, trees and neighbours.
void AddGrounds(GameObject& parent, const BuildingPlan& plan, int storeysBelow);

}  // namespace velmora::content
