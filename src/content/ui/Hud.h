#pragma once

namespace velmora {
class GameObject;
struct LevelUpDatabase;
}  // namespace velmora

namespace velmora::content {

/// The screen canvas of a floor: the floating joystick beneath everything, and the options button with its panel.
/// `levelUps` says what each of the floor's levels brings.
GameObject& AddHud(GameObject& scene, const LevelUpDatabase& levelUps);

}  // namespace velmora::content
