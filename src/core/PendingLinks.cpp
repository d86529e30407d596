// Stand-ins for the floor progression, which is built beside the game state, so that the game links before it
// arrives. Delete this file when its own sources are in: it then fails with duplicate symbols.
#include "core/progression/GameProgressionManager.h"

namespace velmora {

void GameProgressionManager::OnEnable() {}
void GameProgressionManager::OnFirstFrame() {}
SaveState GameProgressionManager::CaptureState() const {
    return {};
}
void GameProgressionManager::RestoreState(const SaveState& /*state*/) {}
void GameProgressionManager::LoadLocalUpgrades() {}
void GameProgressionManager::OverrideRemotePrices() {}
void GameProgressionManager::UpdateOnStartProgression() {}
void GameProgressionManager::UnlockAreasOnStart() {}
bool GameProgressionManager::IsLastLevelListProgressionObjectUnlocked() const {
    return false;
}

}  // namespace velmora
