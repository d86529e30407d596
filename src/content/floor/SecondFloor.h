#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The scene of the first floor up, "2_Floor": X-ray, surgery, the beds after it, plaster and training, and
/// prostheses, round the elevator's hall.
void BuildSecondFloor(GameObject& root);

}  // namespace velmora::content
