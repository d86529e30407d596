#pragma once

#include <string_view>
#include <vector>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"
#include "core/upgrades/UpgradeCardDraw.h"
#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {

/// The levels that this floor's global upgrades have reached, and the draw of the cards that raise them.
class UpgradeController : public SingletonBase<UpgradeController>, public ISaveable {
public:
    using UpgradeInfo = velmora::UpgradeInfo;

    static constexpr int kCardCount = kUpgradeCardCount;

    UpgradesDatabase upgradesDatabase;
    /// Used instead when the staff have upgrade stations of their own.
    UpgradesDatabase onlyPlayerUpgradesDatabase;
    Event<> OnUpgradeLevelUp;

    /// Empty when the tunables switch that scope's global upgrades off.
    std::vector<UpgradeInfo> GetUpgradeInfos(UpgradeScopeType scope) const;
    void IncreaseUpgradeLevel(std::string_view upgradeLabel, bool shouldSave);
    /// The cards of a level-up pick (see DrawUpgradeCards); fewer than kCardCount when too few upgrades are left to
    /// draw, and then the pick does not open.
    std::vector<UpgradeInfo> GetRandomUpgrades() const;
    /// Each card's weight on the pick's wheel.
    std::vector<int> GetSpinWeights(const std::vector<UpgradeInfo>& cards) const;
    void ResetAllUpgrades();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;

    const UpgradesDatabase& activeCatalogue() const;
    void ConfigureUpgradeInfos();

    std::vector<UpgradeInfo> upgradeInfos;
};

}  // namespace velmora
