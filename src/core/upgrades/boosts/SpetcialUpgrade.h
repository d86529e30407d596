#pragma once

#include "core/upgrades/boosts/SpetcialUpgradeType.h"

namespace velmora {

/// How one boost shows on the player.
struct SpetcialUpgrade {
    /// Ridden boosts exclude each other.
    enum class UpgradeScopeType { Movement, Other };

    SpetcialUpgradeType m_UpgradeType{};
    UpgradeScopeType m_UpgradeScopteType = UpgradeScopeType::Other;

    bool ridden() const { return m_UpgradeScopteType == UpgradeScopeType::Movement; }
};

}  // namespace velmora
