#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The scene of the ground floor, "1_Floor".
void BuildGroundFloor(GameObject& root);

}  // namespace velmora::content
