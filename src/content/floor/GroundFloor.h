#pragma once

namespace velmora {
class GameObject;
class UIManager;
}  // namespace velmora

namespace velmora::content {

/// The scene of the ground floor, "1_Floor".
void BuildGroundFloor(GameObject& root);

/// What every floor keeps: the saving front, the version, the wallet, the game state and the player's level. The game
/// state finds the HUD, the progression and the player's parts when it is created, so it comes last.
void AddGameState(GameObject& root, UIManager& hud);

}  // namespace velmora::content
