/*
 * Splits the drawable upgrades into a player pile and a pile for the rest, then fills the slots by
 * taking the lowest level from one of them. The piles hold pointers into the tracked list, and
 * taking a card removes it from its pile; the result holds copies.
 */
#include "core/upgrades/UpgradeCardDraw.h"

#include "engine/core/Random.h"

namespace velmora {
namespace {

using Pile = std::vector<const UpgradeInfo*>;

/// Takes the lowest level off the pile, the earliest among equals; none from an empty pile.
const UpgradeInfo* TakeLowest(Pile& pile) {
    const auto lowest = std::ranges::min_element(pile, {}, [](const UpgradeInfo* info) { return info->upgradeLevel; });
    if (lowest == pile.end()) return nullptr;
    const UpgradeInfo* taken = *lowest;
    pile.erase(lowest);
    return taken;
}

bool Drawable(const UpgradeInfo& info, int objectCount) {
    // The comparison is strict: a minTaskToUnlock of 5 needs at least 6 objects.
    return !info.IsMaxLevel() && info.upgradeData.minTaskToUnlock < objectCount;
}

}  // namespace

std::vector<UpgradeInfo> DrawUpgradeCards(const std::vector<UpgradeInfo>& tracked, int objectCount, bool playerOnly) {
    if (tracked.empty()) return {};
    Pile player, others;
    for (const UpgradeInfo& info : tracked) {
        if (!Drawable(info, objectCount)) continue;
        (info.upgradeData.upgradeScopeType == UpgradeScopeType::GLOBAL ? player : others).push_back(&info);
    }
    // TakeLowest() prefers the earliest among equals, so the order shuffled here decides ties.
    Random::Shuffle(player);  // Among the player's upgrades, equal levels are a random choice.

    const int playerSlot = Random::Range(0, kUpgradeCardCount);
    std::vector<UpgradeInfo> cards;
    for (int slot = 0; slot < kUpgradeCardCount; ++slot) {
        const UpgradeInfo* card = playerOnly || slot == playerSlot ? TakeLowest(player) : nullptr;
        if (!card && playerOnly) break;
        if (!card) card = TakeLowest(others);
        if (!card) {
            card = &tracked.front();
            // The filler may be a player upgrade still waiting in the pile; removing it keeps a
            // later player slot from drawing it again.
            std::erase(player, card);
        }
        cards.push_back(*card);
    }
    return cards;
}

}  // namespace velmora
