#pragma once

#include <string_view>
#include <vector>

#include "core/upgrades/UpgradeData.h"

namespace velmora {

/// A catalogue of upgrades, in authored order.
struct UpgradesDatabase {
    using UpgradeData = velmora::UpgradeData;
    using UpgradeType = velmora::UpgradeType;
    using UpgradeScopeType = velmora::UpgradeScopeType;
    using UpgradeValueType = velmora::UpgradeValueType;

    struct UpgradeSpinWeight {
        UpgradeScopeType scopeType{};
        int spinWeight = 0;
    };

    std::vector<UpgradeData> upgradesDatabase;
    /// For the card pick's wheel; a scope may have several rows.
    std::vector<UpgradeSpinWeight> upgradeSpinWeights;

    const std::vector<UpgradeData>& GetAllUpgrades() const { return upgradesDatabase; }
    /// None for an unknown label.
    const UpgradeData* GetUpgradeByLabel(std::string_view label) const;
    int GetSpinWeight(UpgradeScopeType scope) const;
};

}  // namespace velmora
