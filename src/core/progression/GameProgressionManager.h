#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/progression/ProgressionLevels.h"
#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

class IUpgradeStation;

/// A floor's levels of steps. It offers each step once its prerequisites are bought, completes a level when its stars
/// are full, and on a returning visit replays what was bought.
class GameProgressionManager : public Component, public ISaveable {
public:
    static constexpr int kIdsPerFloor = 1000;

    /// Level number, stars, stars needed, their text, and whether the level has just been filled.
    static inline Event<int, int, int, const std::string&, bool> m_UpdateStarProgressionBar;
    static inline Event<> m_GiveKeyToPlayer;
    /// The finished level's index, and whether it opens an area.
    static inline Event<int, bool> m_ActivateLevelUpPanel;
    /// The price of the last priced step that a walk offered.
    static inline Event<int> m_UpdateRewardManagerBagCost;
    static inline Event<int> m_UpdateOfflineManagerLevel;
    static inline Event<> m_DrawPurcharePath;
    static inline Event<> m_IncreaseObjectCountDebug;

    /// The floor's number, from 1.
    int m_FloorIndex = 1;
    std::vector<ProgressionLevels> m_ProgressionLevels;
    /// One worker-upgrade station per level, in level order.
    std::vector<Ref<IUpgradeStation>> m_LocalUpgradeManagers;

    /// From 0; the number of levels once all are done.
    int levelIndex() const { return m_LevelIndex; }
    bool finished() const { return m_LevelIndex == levelCount(); }
    int stars() const { return StarCount; }
    /// The stars that finish the current level, counted from the floor's first.
    int starsNeeded() const { return StarNeededCollect; }
    const ProgressionObject& m_ReturnLastProgression() const { return m_LastDrawPathObject; }
    const ProgressionObject& m_ReturnLastHelperButtonObject() const { return m_LastHelpeButtonObject; }

    // The start of a floor, in the order the game state calls them.
    void LoadLocalUpgrades();
    /// Numbers the steps by their place and applies the tunable price list of the floor. A list that cannot be read
    /// leaves every authored price.
    void OverrideRemotePrices();
    void UpdateOnStartProgression();
    /// Also completes a level whose stars were already full, as after a quit between its last purchase and its
    /// completion.
    void UnlockAreasOnStart();

    /// After every completed step: completes the level if its stars are full, and offers what has become available.
    /// Ignored until the start has counted the stars, and while it replays the floor.
    void UnlockAreas(bool showLocks);

    /// The stars needed to finish the first `count` levels.
    int ReturnStartNeedCollectSum(int count) const;
    /// The current level's station, or none.
    IUpgradeStation* ReturnLocalUpgradeManager() const;
    bool IsLastLevelListProgressionObjectUnlocked() const;

    /// The step table's prices in the form of the tunable price list, {1001:0,1002:25,...}: the one way to write a
    /// list that fits the table, since a list applies by position.
    std::string PriceDocument() const;
    /// The first step with that id, or none.
    const ProgressLabel* GetProgressLabelById(int id) const;

    // For debugging.
    /// Buys everything before that step and offers it. An id past the last step finishes the floor.
    void UnlockProgressById(int id);
    void DebuglevelUnlock();
    /// The step before the first one not bought.
    int GetCurrentProgressLabelId();

    SaveState CaptureState() const override;
    /// Requires "Level" and "StarCount"; a level outside the table is clamped into it.
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    int levelCount() const { return static_cast<int>(m_ProgressionLevels.size()); }
    /// The level being played, or the last one when all are done; there must be one.
    const ProgressionLevels& shownLevel() const;
    IUpgradeStation* StationOf(int level) const;
    void NumberSteps();

    void EnterLevel(int index);
    void CompleteLevel(bool onStart);
    void ShowLocks(bool withSound);
    void Walk(bool onStart, std::optional<int> lastPrice = std::nullopt);
    void LeadTo(const ProgressLabel& label);
    void ReofferKeyRoom(int finishedLevel);

    int ReturnCollectStarts();
    void IncreaseStarCount();
    void IncreaseStars();
    void ShowStars();

    void DebugBuy(const ProgressLabel& label);
    void DebugOpenAreas(const ProgressionLevels& level);

    ProgressionObject m_LastDrawPathObject, m_LastHelpeButtonObject;
    int m_LevelIndex = 0;
    int StarCount = 0;
    /// The stars shown, one more for each icon that lands.
    int StarCountText = 0;
    int StarNeededCollect = 0;
    /// Set once the start has counted the stars: until then the need is not known.
    bool starsCounted_ = false;
    bool replaying_ = false;
    /// A step restored before the start asked for the level's locks, which the start then shows with the key sound.
    bool locksCalled_ = false;
};

}  // namespace velmora
