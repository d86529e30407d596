// Stand-ins for the floor progression and the payment piles, which are built beside the game state, so that the game
// links before they arrive. Delete this file when their own sources are in: it then fails with duplicate symbols.
#include "core/money/ClientPayMoney.h"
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

void ClientPayMoney::ClientPay(int /*cost*/, int /*count*/, const Transform* /*from*/) {}

}  // namespace velmora
