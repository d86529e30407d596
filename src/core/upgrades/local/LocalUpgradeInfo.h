#pragma once

#include <utility>

#include "core/upgrades/UpgradeData.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "engine/core/Ref.h"

namespace velmora {

/// One upgrade of a station: its catalogue entry, the worker it improves, the levels bought and the next level's
/// price.
class LocalUpgradeInfo {
public:
    LocalUpgradeInfo(UpgradeData data, LocalWorkerUpgrade* worker, int level, int price)
        : upgradeData(std::move(data)), localUpgradeInfo(worker), upgradeLevel(level), upgradePrice(price) {}

    const UpgradeData& GetUpgradeData() const { return upgradeData; }
    int GetCurrentLevel() const { return upgradeLevel; }
    /// None once the worker is gone.
    LocalWorkerUpgrade* GetLocalWorkerUpgrade() const { return localUpgradeInfo.get(); }
    int GetUpgradePrice() const { return upgradePrice; }
    void SetUpgradePrice(int price) { upgradePrice = price; }

    /// A saved level above the maximum counts as the maximum.
    bool IsMaxLevel() const { return upgradeLevel >= upgradeData.maxLevel; }
    void IncreaseLevel() {
        if (!IsMaxLevel()) ++upgradeLevel;
    }
    void ResetLevel() { upgradeLevel = 0; }

private:
    UpgradeData upgradeData;
    Ref<LocalWorkerUpgrade> localUpgradeInfo;
    int upgradeLevel = 0;
    int upgradePrice = 0;
};

}  // namespace velmora
