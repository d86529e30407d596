#pragma once

namespace velmora {

class GameManager;
class GameObject;

/// Adds what the game state starts under the root: the HUD, the wallet, the saving front and the shared game-state
/// record, wired as the ground floor wires them.
GameManager& AddGameState(GameObject& root);

}  // namespace velmora
