/*
 * Runs a station that sells upgrade levels for cash and hands each level to the worker it
 * improves. Loading settles the prices first, then restores the saved levels, adds the upgrades
 * that the save lacks, and applies the result to the workers. A purchase comes in through the
 * station's buy event, which the shared panel is given; the handler takes the money, raises the
 * level, updates worker and panel, and saves station and wallet together. These steps share
 * upgradeInfos, which holds the levels and prices, while m_LevelCount is kept as the number of
 * levels bought.
 */
#include "core/upgrades/local/LocalUpgradesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "core/progression/IUnlock.h"
#include "core/progression/StepRewards.h"
#include "core/upgrades/ILocalUpgrade.h"
#include "core/upgrades/local/LocalUpgradePanel.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "core/wallet/SaveProgression.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr int kFloors = 4;
constexpr int kStationLevels = 5;
/// A price list's keys are the floor's number times this, plus the level bought.
constexpr int kPriceKeysPerFloor = 100;

bool IsPriceKey(const std::string& key) {
    return key.ends_with(LocalUpgradesManager::kPriceSuffix);
}

}  // namespace

void LocalUpgradesHolder::OnCreate() {
    if (!Tunables().localUpgradeStations()) gameObject().SetActive(false);
}

void LocalUpgradesManager::OnCreate() {
    if (!Tunables().localUpgradeStations()) {
        gameObject().SetActive(false);
        return;
    }
    // Prices cannot be looked up in an empty list: RestoredPrice clamps the level between 0 and
    // the last index, which would then be -1.
    if (m_UpgradePriceList.empty()) throw std::invalid_argument(fmt::format("{} has no prices", gameObject().name()));
    m_LocalUpgradePanel = LocalUpgradePanel::Instance();
    m_GameManager = GameManager::Instance();
}

void LocalUpgradesManager::OnEnable() {
    Listen(OnUpgradeLevelUp, &LocalUpgradesManager::IncreaseUpgradeLevel);
}

void LocalUpgradesManager::LoadLocalUpgrade() {
    // The order matters. Load and ConfigureUpgrades both need the price list, so it is overridden
    // before them, and ConfigureUpgrades adds only the labels that Load has not brought back. The
    // workers are reached once the levels are known.
    OverridePrices();
    Load();
    ConfigureUpgrades();
    ApplyUpgrades();
    CheckIsMaxUpgraded();
    if (m_LevelText) m_LevelText->SetText(fmt::to_string(m_Level));
}

void LocalUpgradesManager::OverridePrices() {
    if (m_FloorNumber < 1 || m_FloorNumber > kFloors || m_Level < 1 || m_Level > kStationLevels) return;
    const std::string name = fmt::format("Floor{}Level{}LocalUpgradePriceList", m_FloorNumber, m_Level);
    const auto prices = TunableDocument::IntTable(Tunables().Document(name));
    if (!prices) {
        Log::Warning("{} cannot be read, so the station keeps its own prices", name);
        return;
    }
    tunedPrices_.assign(m_UpgradePriceList.size(), false);
    for (std::size_t i = 0; i < m_UpgradePriceList.size(); ++i) {
        // Keys count levels from 1: on floor 2, entry 0 is looked up under 201 and entry 4 under
        // 205. An entry with no key or a negative price keeps the station's own price.
        const auto price = prices->find(m_FloorNumber * kPriceKeysPerFloor + static_cast<int>(i) + 1);
        if (price == prices->end() || price->second < 0) continue;
        m_UpgradePriceList[i] = price->second;
        tunedPrices_[i] = true;
    }
}

int LocalUpgradesManager::RestoredPrice(const SaveState& state, const std::string& label, int level) const {
    // Clamped as in GetPriceUpgrade, so that with three prices a level of 7 asks whether entry 2
    // is tuned, the same entry that prices it.
    const auto index = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(m_UpgradePriceList.size()) - 1));
    const bool tuned = index < tunedPrices_.size() && tunedPrices_[index];
    return tuned ? GetPriceUpgrade(level) : state.GetInt(label + kPriceSuffix, GetPriceUpgrade(level));
}

void LocalUpgradesManager::ConfigureUpgrades() {
    for (const WorkerData& worker : m_WorkerUpgradeData) {
        for (const UpgradeData& entry : worker.upgradesDatabase.GetAllUpgrades()) {
            // Skips what the save brought back, and also a label that an earlier worker's
            // catalogue has just added, so the first worker keeps it.
            if (Find(entry.upgradeLabel)) continue;
            upgradeInfos.emplace_back(entry, worker.m_LocalWorkerUpgrade.get(), 0, GetPriceUpgrade(0));
        }
    }
}

void LocalUpgradesManager::ApplyUpgrades() const {
    for (const LocalUpgradeInfo& info : upgradeInfos) Apply(info);
}

void LocalUpgradesManager::Apply(const LocalUpgradeInfo& info) {
    LocalWorkerUpgrade* worker = info.GetLocalWorkerUpgrade();
    if (ILocalUpgrade* upgrade = worker ? worker->ReturniLocalUpgrade() : nullptr)
        upgrade->UpgradeWorker(info.GetUpgradeData(), info.GetCurrentLevel());
}

LocalUpgradeInfo* LocalUpgradesManager::Find(const std::string& label) {
    const auto found = std::ranges::find(
        upgradeInfos, label, [](const LocalUpgradeInfo& info) { return info.GetUpgradeData().upgradeLabel; });
    return found == upgradeInfos.end() ? nullptr : &*found;
}

int LocalUpgradesManager::GetPriceUpgrade(int level) const {
    if (m_UpgradePriceList.empty()) return 0;
    const int last = static_cast<int>(m_UpgradePriceList.size()) - 1;
    return m_UpgradePriceList[std::clamp(level, 0, last)];
}

void LocalUpgradesManager::ActivatePanel() {
    if (!m_LocalUpgradePanel) return;
    const bool task = m_GameManager && m_GameManager->m_UpgradeTask;
    // Handing over the station's own event and list lets one panel serve many stations: a buy
    // request returns to the station that opened it.
    m_LocalUpgradePanel->ActivatePanel(OnUpgradeLevelUp, upgradeInfos, m_Level, task, m_WorkerTypeTask);
}

void LocalUpgradesManager::IncreaseUpgradeLevel(const std::string& upgradeLabel) {
    LocalUpgradeInfo* info = Find(upgradeLabel);
    if (!info) {
        Log::Warning("Could not find UpgradeInfo with label {}. Upgrade level not increased.", upgradeLabel);
        return;
    }
    SaveProgression* wallet = m_GameManager ? m_GameManager->m_SaveProgression.get() : nullptr;
    if (!wallet || wallet->ReturnMoney() < info->GetUpgradePrice()) return;

    m_DrawPurcharePath.Raise();
    // The old price is paid before the new one is set. With prices 100 and 250, the first level
    // costs 100 and leaves 250 as the price of the second, and of later ones too, since the last
    // entry repeats.
    wallet->RemoveMoney(info->GetUpgradePrice());
    info->IncreaseLevel();
    Apply(*info);
    info->SetUpgradePrice(GetPriceUpgrade(info->GetCurrentLevel()));

    if (m_LocalUpgradePanel) m_LocalUpgradePanel->UpdateOneButton(*info);
    ++m_LevelCount;
    SaveWithWallet();
    m_Task.Raise();
    StepRewards::GrantStars(transform());
    IUnlock::m_UnlockSecondPurchareAreas.Raise(false);
    CheckIsMaxUpgraded();
}

void LocalUpgradesManager::SaveWithWallet() const {
    // Must stay a named local: it lives until the function returns, so both saves fall inside it.
    const KeyValueStore::Transaction together(Store());
    if (m_GameManager && m_GameManager->m_SaveProgression) m_GameManager->m_SaveProgression->Save();
    Save();
}

bool LocalUpgradesManager::IsMaxUpgraded() const {
    // Also true for a station with no upgrades.
    return std::ranges::all_of(upgradeInfos, &LocalUpgradeInfo::IsMaxLevel);
}

int LocalUpgradesManager::ReturnLessCostUpgradePrice() const {
    int lowest = -1;
    for (const LocalUpgradeInfo& info : upgradeInfos) {
        // Looks for the lowest level still for sale, not the lowest price: with open upgrades at
        // levels 3 and 1, the result is list entry 1. When nothing is open, -1 remains and the
        // first price is returned.
        if (!info.IsMaxLevel() && (lowest < 0 || info.GetCurrentLevel() < lowest)) lowest = info.GetCurrentLevel();
    }
    return GetPriceUpgrade(std::max(lowest, 0));
}

int LocalUpgradesManager::ReturnStarXpMaximum() const {
    int stars = 0;
    for (const LocalUpgradeInfo& info : upgradeInfos) stars += info.GetUpgradeData().maxLevel * StepRewards::kStars;
    return stars;
}

int LocalUpgradesManager::ReturnCollectedStars() const {
    return m_LevelCount * StepRewards::kStars;
}

int LocalUpgradesManager::CheckIsTaskCompleted(UpgradeScopeType worker) const {
    int levels = 0;
    for (const LocalUpgradeInfo& info : upgradeInfos) {
        if (info.GetUpgradeData().upgradeScopeType == worker) levels += info.GetCurrentLevel();
    }
    return levels;
}

void LocalUpgradesManager::ResetAllUpgrades() {
    for (LocalUpgradeInfo& info : upgradeInfos) {
        info.ResetLevel();
        info.SetUpgradePrice(GetPriceUpgrade(0));
    }
    m_LevelCount = 0;
    Save();
}

void LocalUpgradesManager::CheckIsMaxUpgraded() {
    // Runs after loading as well as after each purchase, so m_OnMax is raised again whenever a
    // finished station is loaded.
    if (!IsMaxUpgraded()) return;
    m_OnMax.Raise();
    if (m_LocalUpgradePanel) m_LocalUpgradePanel->DiActivatePanel();
}

SaveState LocalUpgradesManager::CaptureState() const {
    SaveState state;
    for (const LocalUpgradeInfo& info : upgradeInfos) {
        const std::string& label = info.GetUpgradeData().upgradeLabel;
        // Each upgrade takes two keys: a label "speed" is stored as "speed" and "speed/price".
        state.Set(label, info.GetCurrentLevel());
        state.Set(label + kPriceSuffix, info.GetUpgradePrice());
    }
    return state;
}

void LocalUpgradesManager::RestoreState(const SaveState& state) {
    // Built aside and moved in at the end, so a bad entry that throws leaves the current levels
    // and count as they were.
    std::vector<LocalUpgradeInfo> restored;
    int levels = 0;
    for (const SaveState::Entry& saved : state.entries()) {
        if (IsPriceKey(saved.key)) continue;
        for (const WorkerData& worker : m_WorkerUpgradeData) {
            const UpgradeData* entry = worker.upgradesDatabase.GetUpgradeByLabel(saved.key);
            if (!entry) continue;
            const int level = state.GetInt(saved.key);
            const int price = RestoredPrice(state, saved.key, level);
            if (level < 0 || price < 0)
                throw std::runtime_error(
                    fmt::format("\"{}\" has the bad level {} or price {}", saved.key, level, price));
            levels += level;
            restored.emplace_back(*entry, worker.m_LocalWorkerUpgrade.get(), level, price);
        }
    }
    upgradeInfos = std::move(restored);
    m_LevelCount = levels;
}

}  // namespace velmora
