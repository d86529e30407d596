#include "core/upgrades/boosts/RestoreSpetcialUpgrade.h"

#include "core/upgrades/boosts/SpetcialUpgradeDatabase.h"
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"

namespace velmora {

void RestoreSpetcialUpgrade::RestorePurchase(SpetcialUpgradeType _Type) {
    SpetcialUpgradeDatabase::SpetcialUpgradeData* data = SpetcialUpgradeDatabase::Shared().ReturnSpetcialUpgrade(_Type);
    if (!data) return;
    data->m_ActivationIndex = SpetcialUpgradeDatabase::kBoughtStage;
    data->m_IsActive = true;
    data->m_ActivationTime = 0;
    if (SpetcialUpgradesManager* floor = FindObject<SpetcialUpgradesManager>()) floor->RestorePurchase(_Type);
}

}  // namespace velmora
