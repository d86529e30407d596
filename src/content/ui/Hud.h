#pragma once

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The screen canvas of a floor: the floating joystick beneath everything, and the options button with its panel.
GameObject& AddHud(GameObject& scene);

}  // namespace velmora::content
