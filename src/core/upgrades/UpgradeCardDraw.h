#pragma once

#include <vector>

#include "core/upgrades/UpgradeData.h"

namespace velmora {

inline constexpr int kUpgradeCardCount = 3;

/// Draws the cards of a level-up pick from the tracked upgrades, lowest levels first. An upgrade at its maximum, or
/// whose minTaskToUnlock is not below the object count, is not drawn, and no card is drawn twice. One card is a
/// player upgrade; the others go to the staff and machines, or repeat the first tracked upgrade when none is left.
/// With `playerOnly` every card is a player upgrade, and fewer than kUpgradeCardCount come back when too few are left.
std::vector<UpgradeInfo> DrawUpgradeCards(const std::vector<UpgradeInfo>& tracked, int objectCount, bool playerOnly);

}  // namespace velmora
