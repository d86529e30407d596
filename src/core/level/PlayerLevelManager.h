#pragma once

#include <string>
#include <vector>

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

class GambleController;
class PlayerLevelProgressionBar;

/// The player's experience level. Each purchase is worth 5 points; the bar counts them as their icons land, and
/// each level completed offers the upgrade-card pick. At every floor start the level is worked out afresh from the
/// purchase count, so the record mostly keeps the place in the table.
class PlayerLevelManager : public Component, public ISaveable {
public:
    /// The identifier of its SaveableEntity on every floor.
    static constexpr const char* kSaveIdentifier = "PlayerLevelManager";
    static constexpr const char* LIST_INDEX_NUMBER = "list_Index_number";
    static constexpr const char* LIST_INDEX = "list_Index";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* CURRENT_EXP = "current_exp";

    /// One run of levels.
    struct ExpPerLevel {
        /// The points each level of the run needs, in order.
        std::vector<int> m_ExpPerLevelList;
        /// Authored, not read by the game.
        int m_MaxExp = 0;

        /// An authoring aid.
        std::string GetFinalValue() const;
    };

    /// Level 1 is the first entry of the first run; the levels go on entry by entry and run by run.
    std::vector<ExpPerLevel> m_ExpPerLevelList;
    Required<PlayerLevelProgressionBar> m_PlayerLevelProgressionBar;

    /// The place of the current level in the table: its run, and its entry within the run. Once the last level is
    /// complete it stands one run past the end.
    int m_ListIndex = 0;
    int m_ListNumberIndex = 0;
    int m_Level = 1;
    /// Points into the current level, as last worked out or counted by purchases.
    int m_CurrentExp = 0;
    /// Points shown on the bar, counted by landed icons.
    int m_ProgressBarExp = 0;

    /// A purchase: its points count at once.
    void InstantIncreaseExp();
    /// One icon has landed on the bar.
    void IncreasePlayerExp();
    /// All the experience earned: 5 points for each purchase made, up to the whole table.
    int ReturnExp() const;
    /// The level reached with `points` experience in all; moves the place in the table there.
    int ReturnLevel(int points);

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    int runCount() const { return static_cast<int>(m_ExpPerLevelList.size()); }
    int entryCount(int run) const { return static_cast<int>(m_ExpPerLevelList[run].m_ExpPerLevelList.size()); }
    bool IsInTable(int run, int entry) const;
    /// The points the current level needs; none once the table is complete.
    const int* Need() const;
    /// To the next entry of the run, or to the first of the next run.
    void MoveOn();
    /// Past runs without entries, which hold no level.
    void SkipEmptyRuns();
    /// A stored place outside the table goes to the nearest entry.
    void PlaceAt(int run, int entry);
    void ShowBar();

    Ref<GambleController> m_GambleController;
};

}  // namespace velmora
