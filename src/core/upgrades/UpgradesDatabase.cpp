/*
 * Looks up catalogue entries by label and adds up a scope's wheel weights.
 */
#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {

const UpgradeData* UpgradesDatabase::GetUpgradeByLabel(std::string_view label) const {
    const auto found = std::ranges::find(upgradesDatabase, label, &UpgradeData::upgradeLabel);
    return found == upgradesDatabase.end() ? nullptr : &*found;
}

// Two rows of 3 and 2 for one scope give 5; a scope without rows gives 0.
int UpgradesDatabase::GetSpinWeight(UpgradeScopeType scope) const {
    int weight = 0;
    for (const UpgradeSpinWeight& row : upgradeSpinWeights) {
        if (row.scopeType == scope) weight += row.spinWeight;
    }
    return weight;
}

}  // namespace velmora
