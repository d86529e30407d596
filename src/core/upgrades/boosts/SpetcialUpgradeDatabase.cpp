/*
 * Finds boosts in the shared catalogue by type, by type if offerable, or at random. The lookups
 * return pointers to the live records, so a caller's change is seen on every floor, and the
 * pointers hold only while the list keeps its size.
 */
#include "core/upgrades/boosts/SpetcialUpgradeDatabase.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace velmora {

SpetcialUpgradeDatabase& SpetcialUpgradeDatabase::Shared() {
    return PerRun<SpetcialUpgradeDatabase>();
}

SpetcialUpgradeDatabase::SpetcialUpgradeData* SpetcialUpgradeDatabase::ReturnSpetcialUpgrade(SpetcialUpgradeType type) {
    const auto found = std::ranges::find(m_SpetcialUpgradeData, type, &SpetcialUpgradeData::m_SpetcialUpgradeType);
    return found == m_SpetcialUpgradeData.end() ? nullptr : &*found;
}

SpetcialUpgradeDatabase::SpetcialUpgradeData* SpetcialUpgradeDatabase::ReturnScooterSpetcialUpgrade(
    SpetcialUpgradeType type) {
    for (SpetcialUpgradeData& data : m_SpetcialUpgradeData) {
        if (data.m_SpetcialUpgradeType == type && data.offerable()) return &data;
    }
    return nullptr;
}

SpetcialUpgradeDatabase::SpetcialUpgradeData* SpetcialUpgradeDatabase::ReturnFreeSpetcialUpgrade(
    const std::function<bool(SpetcialUpgradeType)>& skip) {
    // Each candidate draws a key; the lowest wins.
    SpetcialUpgradeData* pick = nullptr;
    float lowest = 0;
    for (SpetcialUpgradeData& data : m_SpetcialUpgradeData) {
        if (!data.offerable() || (skip && skip(data.m_SpetcialUpgradeType))) continue;
        // Keys 0.7, 0.2 and 0.5 pick the second candidate. On equal keys the earlier one stays,
        // and with no candidate the result is null.
        const float key = rand.Value();
        if (!pick || key < lowest) {
            pick = &data;
            lowest = key;
        }
    }
    return pick;
}

// Leaves out m_IsActive, unlike offerable(), so a running boost still counts and the manager goes
// on refilling spots.
bool SpetcialUpgradeDatabase::IsSpetcialUpgrades() const {
    return std::ranges::any_of(m_SpetcialUpgradeData,
                               [](const SpetcialUpgradeData& data) { return !data.bought() && !data.m_DisableOffer; });
}

}  // namespace velmora
