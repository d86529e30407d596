#include "core/upgrades/UpgradeController.h"

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"

namespace velmora {
namespace {

using Pile = std::vector<const UpgradeInfo*>;

/// Takes the lowest level off the pile, the earliest among equals; none from an empty pile.
const UpgradeInfo* TakeLowest(Pile& pile) {
    const auto lowest = std::ranges::min_element(pile, {}, &UpgradeInfo::upgradeLevel);
    if (lowest == pile.end()) return nullptr;
    const UpgradeInfo* taken = *lowest;
    pile.erase(lowest);
    return taken;
}

std::string_view LabelOf(const UpgradeInfo& info) {
    return info.upgradeData.upgradeLabel;
}

}  // namespace

void UpgradeController::OnCreate() {
    SingletonBase::OnCreate();
    ConfigureUpgradeInfos();
}

const UpgradesDatabase& UpgradeController::activeCatalogue() const {
    return Tunables().separateUpgrades() ? onlyPlayerUpgradesDatabase : upgradesDatabase;
}

void UpgradeController::ConfigureUpgradeInfos() {
    for (const UpgradeData& entry : activeCatalogue().upgradesDatabase) {
        const bool tracked = std::ranges::find(upgradeInfos, entry.upgradeLabel, LabelOf) != upgradeInfos.end();
        if (!tracked) upgradeInfos.push_back({entry});
    }
}

std::vector<UpgradeInfo> UpgradeController::GetUpgradeInfos(UpgradeScopeType scope) const {
    if (Tunables().ActivateUpgradePanel == 0) return {};
    if (Tunables().separateUpgrades() && scope != UpgradeScopeType::GLOBAL) return {};
    std::vector<UpgradeInfo> ofScope;
    for (const UpgradeInfo& info : upgradeInfos) {
        if (info.upgradeData.upgradeScopeType == scope) ofScope.push_back(info);
    }
    return ofScope;
}

void UpgradeController::IncreaseUpgradeLevel(std::string_view upgradeLabel, bool shouldSave) {
    const auto info = std::ranges::find(upgradeInfos, upgradeLabel, LabelOf);
    if (info == upgradeInfos.end()) {
        Log::Warning("Could not find UpgradeInfo with label {}. Upgrade level not increased.", upgradeLabel);
    } else {
        info->IncreaseLevel();
        OnUpgradeLevelUp.Raise();
    }
    if (shouldSave) Save();
}

std::vector<UpgradeInfo> UpgradeController::GetRandomUpgrades() const {
    if (upgradeInfos.empty()) return {};
    Pile player, others;
    for (const UpgradeInfo& info : upgradeInfos) {
        if (info.IsMaxLevel() || !GameManager::Instance()->CanUseUpgrade(info.upgradeData.minTaskToUnlock)) continue;
        (info.upgradeData.upgradeScopeType == UpgradeScopeType::GLOBAL ? player : others).push_back(&info);
    }
    Random::Shuffle(player);

    const bool playerOnly = Tunables().separateUpgrades();
    const int playerSlot = Random::Range(0, kCardCount);
    std::vector<UpgradeInfo> cards;
    for (int slot = 0; slot < kCardCount; ++slot) {
        const UpgradeInfo* card = playerOnly || slot == playerSlot ? TakeLowest(player) : nullptr;
        if (!card && playerOnly) break;
        if (!card) card = TakeLowest(others);
        cards.push_back(card ? *card : upgradeInfos.front());
    }
    return cards;
}

std::vector<int> UpgradeController::GetSpinWeights(const std::vector<UpgradeInfo>& cards) const {
    std::vector<int> weights;
    for (const UpgradeInfo& card : cards) {
        weights.push_back(upgradesDatabase.GetSpinWeight(card.upgradeData.upgradeScopeType));
    }
    return weights;
}

SaveState UpgradeController::CaptureState() const {
    SaveState state;
    for (const UpgradeInfo& info : upgradeInfos) state.Set(info.upgradeData.upgradeLabel, info.upgradeLevel);
    return state;
}

void UpgradeController::RestoreState(const SaveState& state) {
    std::vector<UpgradeInfo> restored;
    for (const SaveState::Entry& saved : state.entries()) {
        if (const UpgradeData* entry = activeCatalogue().GetUpgradeByLabel(saved.key)) {
            restored.push_back({*entry, std::max(0, state.GetInt(saved.key))});
        }
    }
    upgradeInfos = std::move(restored);
    ConfigureUpgradeInfos();
}

}  // namespace velmora
