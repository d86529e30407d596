#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/progression/IUpgradeStation.h"
#include "core/saving/ISaveable.h"
#include "core/upgrades/UpgradesDatabase.h"
#include "core/upgrades/local/LocalUpgradeInfo.h"
#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Text;
}
class GameManager;
class LocalUpgradePanel;
class LocalWorkerUpgrade;

/// A floor's worker-upgrade station of one progression level. Standing still on its pad opens the shared panel,
/// which sells levels of its workers' upgrades; each level bought is worth 5 stars. It exists only in the mode in
/// which workers are upgraded per floor.
class LocalUpgradesManager : public Component, public ISaveable, public IUpgradeStation {
public:
    /// The worker-side half of a station's list: a catalogue and whom it improves.
    struct WorkerData {
        UpgradesDatabase upgradesDatabase;
        Ref<LocalWorkerUpgrade> m_LocalWorkerUpgrade;
    };

    /// The key beside a label's level that keeps the price of its next level.
    static constexpr const char* kPriceSuffix = "/price";
    /// The tag of the pad on which the player opens the panel.
    static constexpr std::string_view kTag = "LocalUpgrades";

    /// Asks the game state to aim the guide line again.
    static inline Event<> m_DrawPurcharePath;

    std::vector<WorkerData> m_WorkerUpgradeData;
    /// 1 to 4, and 1 to 5: they pick the tunable price list.
    int m_FloorNumber = 1;
    int m_Level = 1;
    /// Entry i is the price of level i + 1; the last one prices every level beyond. Never empty.
    std::vector<int> m_UpgradePriceList;
    UpgradeScopeType m_WorkerTypeTask = UpgradeScopeType::DOCTOR;
    /// Raised when every upgrade is at its maximum.
    EventList m_OnMax;
    /// The buy request, with the upgrade's label.
    Event<const std::string&> OnUpgradeLevelUp;
    /// After each level bought.
    Event<> m_Task;
    /// The level sign on the pad.
    Ref<ui::Text> m_LevelText;

    const std::vector<LocalUpgradeInfo>& infos() const { return upgradeInfos; }

    void LoadLocalUpgrade() override;
    void ActivatePanel();
    void IncreaseUpgradeLevel(const std::string& upgradeLabel);
    int GetPriceUpgrade(int level) const;

    bool IsMaxUpgraded() const override;
    int ReturnLessCostUpgradePrice() const override;
    Transform& ReturnTransform() override { return transform(); }
    int ReturnStarXpMaximum() const override;
    int ReturnCollectedStars() const override;
    int ReturnLevelCount() const { return m_LevelCount; }
    /// The levels bought of the upgrades of that scope.
    int CheckIsTaskCompleted(UpgradeScopeType worker) const;
    void SetTaskWorkerType(UpgradeScopeType worker) { m_WorkerTypeTask = worker; }
    void ResetAllUpgrades();
    void CheckIsMaxUpgraded();

    SaveState CaptureState() const override;
    /// A level keeps its saved price, unless the tunable price list prices that level: a price changed in the
    /// remote configuration reaches levels bought before it. Without a saved price, the level's list price.
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OverridePrices();
    int RestoredPrice(const SaveState& state, const std::string& label, int level) const;
    void ConfigureUpgrades();
    void ApplyUpgrades() const;
    static void Apply(const LocalUpgradeInfo& info);
    LocalUpgradeInfo* Find(const std::string& label);
    /// The level and the wallet that paid for it go to disk together.
    void SaveWithWallet() const;

    std::vector<LocalUpgradeInfo> upgradeInfos;
    /// Which entries of the price list the tunable list has set.
    std::vector<bool> tunedPrices_;
    int m_LevelCount = 0;
    Ref<LocalUpgradePanel> m_LocalUpgradePanel;
    Ref<GameManager> m_GameManager;
};

/// Marks the group of a floor's stations, which is off unless workers are upgraded per floor.
class LocalUpgradesHolder : public Component {
private:
    void OnCreate() override;
};

}  // namespace velmora
