#pragma once

#include "engine/core/Math.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

class Floor;

/// The elevator: the cabin at `at`, open towards its yaw, with the patients' arrival point in front of it; and its
/// floor panel on the HUD, with the sign on the HUD's elevator button that another floor's money can be collected.
void AddElevator(Floor& floor, GameObject& hudCanvas, const Vec3& at, float yaw);

}  // namespace velmora::content
