/*
 * Marks a bought boost in the shared catalogue, then has the open floor's manager switch it on and
 * save it.
 */
#include "core/upgrades/boosts/RestoreSpetcialUpgrade.h"

#include "core/upgrades/boosts/SpetcialUpgradeDatabase.h"
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"

namespace velmora {

void RestoreSpetcialUpgrade::RestorePurchase(SpetcialUpgradeType type) {
    SpetcialUpgradeDatabase::SpetcialUpgradeData* data = SpetcialUpgradeDatabase::Shared().ReturnSpetcialUpgrade(type);
    if (!data) return;
    data->m_ActivationIndex = SpetcialUpgradeDatabase::kBoughtStage;
    data->m_IsActive = true;
    data->m_ActivationTime = 0;
    // With no floor open, the catalogue alone carries the purchase to the next manager's Load.
    if (SpetcialUpgradesManager* floor = FindObject<SpetcialUpgradesManager>()) floor->RestorePurchase(type);
}

}  // namespace velmora
