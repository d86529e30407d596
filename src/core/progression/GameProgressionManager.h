#pragma once

#include <string>
#include <vector>

#include "core/progression/ProgressionLevels.h"
#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

class LocalUpgradesManager;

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
    std::vector<Ref<LocalUpgradesManager>> m_LocalUpgradeManagers;

    /// From 0; the number of levels once all are done.
    int levelIndex() const { return m_LevelIndex; }
    bool finished() const { return m_LevelIndex == levelCount(); }
    int stars() const { return StarCount; }
    const ProgressionObject& m_ReturnLastProgression() const { return m_LastDrawPathObject; }
    const ProgressionObject& m_ReturnLastHelperButtonObject() const { return m_LastHelpeButtonObject; }

    // The start of a floor, in the order the game state calls them.
    void LoadLocalUpgrades();
    void OverrideRemotePrices();
    void UpdateOnStartProgression();
    void UnlockAreasOnStart();

    /// After every completed step: completes the level if its stars are full, and offers what has become available.
    void UnlockAreas(bool showLocks);

    /// The stars needed to finish the first `count` levels.
    int ReturnStartNeedCollectSum(int count) const;
    /// The current level's station, or none.
    LocalUpgradesManager* ReturnLocalUpgradeManager() const;
    bool IsLastLevelListProgressionObjectUnlocked() const;

    // For debugging.
    /// Buys everything before that step and offers it. An id past the last step finishes the floor.
    void UnlockProgressById(int id);
    void DebuglevelUnlock();
    /// The step before the first one not bought.
    int GetCurrentProgressLabelId();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    int levelCount() const { return static_cast<int>(m_ProgressionLevels.size()); }
    /// The level being played, or the last one when all are done.
    const ProgressionLevels& shownLevel() const;
    void EnterLevel(int index);
    void CompleteLevel();
    void ShowLocks(bool withSound);
    void Walk(bool onStart);
    void Offer(const ProgressLabel& label, bool onStart);
    void LeadTo(UnlockableItem& item);
    void RestoreAreas();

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
    bool starsCounted_ = false;
};

}  // namespace velmora
