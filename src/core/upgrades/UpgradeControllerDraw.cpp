// Apart from the rest of the controller, so that its levels and saving link without the game state.
#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "core/upgrades/UpgradeController.h"

namespace velmora {

std::vector<UpgradeInfo> UpgradeController::GetRandomUpgrades() const {
    return DrawUpgradeCards(upgradeInfos, GameManager::Instance()->m_HowMuchObjectUnlocked,
                            Tunables().separateUpgrades());
}

}  // namespace velmora
