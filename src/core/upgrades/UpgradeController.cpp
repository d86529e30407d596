/*
 * Keeps one level for each upgrade, identified by its label, and starts the list from whichever
 * catalogue the tunables select. Raising a level notifies listeners through OnUpgradeLevelUp, and
 * the same labels serve as keys in the saved state. Restoring replaces the list with the saved
 * levels, then fills in the catalogue entries that the save lacks.
 */
#include "core/upgrades/UpgradeController.h"

#include <stdexcept>

#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"

namespace velmora {
namespace {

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

// Adds only labels not yet tracked, so it can run again after a restore without touching the
// levels already reached.
void UpgradeController::ConfigureUpgradeInfos() {
    for (const UpgradeData& entry : activeCatalogue().upgradesDatabase) {
        const bool tracked = std::ranges::find(upgradeInfos, entry.upgradeLabel, LabelOf) != upgradeInfos.end();
        if (!tracked) upgradeInfos.push_back({entry});
    }
}

std::vector<UpgradeInfo> UpgradeController::GetUpgradeInfos(UpgradeScopeType scope) const {
    if (Tunables().ActivateUpgradePanel == 0) return {};
    // With separate upgrades on, only the GLOBAL scope is answered from here; other scopes get an
    // empty list.
    if (Tunables().separateUpgrades() && scope != UpgradeScopeType::GLOBAL) return {};
    std::vector<UpgradeInfo> ofScope;
    for (const UpgradeInfo& info : upgradeInfos) {
        if (info.upgradeData.upgradeScopeType == scope) ofScope.push_back(info);
    }
    return ofScope;
}

// An unknown label changes no level and raises no event, but a requested save still takes place.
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

std::vector<int> UpgradeController::GetSpinWeights(const std::vector<UpgradeInfo>& cards) const {
    std::vector<int> weights;
    weights.reserve(cards.size());
    for (const UpgradeInfo& card : cards) {
        weights.push_back(upgradesDatabase.GetSpinWeight(card.upgradeData.upgradeScopeType));
    }
    return weights;
}

void UpgradeController::ResetAllUpgrades() {
    for (UpgradeInfo& info : upgradeInfos) info.ResetLevel();
    Save();
}

SaveState UpgradeController::CaptureState() const {
    SaveState state;
    for (const UpgradeInfo& info : upgradeInfos) state.Set(info.upgradeData.upgradeLabel, info.upgradeLevel);
    return state;
}

void UpgradeController::RestoreState(const SaveState& state) {
    // Built aside, so that a negative level, which throws, leaves the current levels as they were.
    // Saved labels that the active catalogue does not contain are dropped.
    std::vector<UpgradeInfo> restored;
    for (const SaveState::Entry& saved : state.entries()) {
        if (const UpgradeData* entry = activeCatalogue().GetUpgradeByLabel(saved.key)) {
            const int level = state.GetInt(saved.key);
            if (level < 0) throw std::runtime_error(fmt::format("\"{}\" has the bad level {}", saved.key, level));
            restored.push_back({*entry, level});
        }
    }
    upgradeInfos = std::move(restored);
    ConfigureUpgradeInfos();
}

}  // namespace velmora
