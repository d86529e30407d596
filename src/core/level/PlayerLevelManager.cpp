/*
 * Turns purchases into experience and places the player in a table of levels. A purchase adds its
 * points to m_CurrentExp at once, while the bar's own count rises by one for each icon event and
 * is what completes a level. On the first frame ReturnExp and ReturnLevel rebuild the level from
 * the purchase count, and the bar starts from the resulting m_CurrentExp. The pair m_ListIndex and
 * m_ListNumberIndex is the shared place that Need reads and MoveOn advances.
 */
#include "core/level/PlayerLevelManager.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/progression/StepRewards.h"
#include "engine/Gameplay.h"
#include "liveops/gamble/GambleController.h"
#include "presentation/currency/PlayerXpUiSpawner.h"
#include "presentation/widgets/PlayerLevelProgressionBar.h"

namespace velmora {

std::string PlayerLevelManager::ExpPerLevel::GetFinalValue() const {
    const std::int64_t sum = std::accumulate(m_ExpPerLevelList.begin(), m_ExpPerLevelList.end(), std::int64_t{0});
    return fmt::format("Full EXP Value: {}", sum);
}

void PlayerLevelManager::OnCreate() {
    m_GambleController = GambleController::Instance();
}

void PlayerLevelManager::OnEnable() {
    Listen(StepRewards::m_IncreaseXPPlayerCount, &PlayerLevelManager::InstantIncreaseExp);
    Listen(PlayerXpUiSpawner::IncreaseUIXpPlayer, &PlayerLevelManager::IncreasePlayerExp);
}

void PlayerLevelManager::OnFirstFrame() {
    m_Level = ReturnLevel(ReturnExp());
    m_ProgressBarExp = m_CurrentExp;
    ShowBar();
}

// Leaves the level and the bar alone; those wait for the icons. Saving here records the points
// before any icon has landed.
void PlayerLevelManager::InstantIncreaseExp() {
    m_CurrentExp += StepRewards::kExperience;
    Save();
}

void PlayerLevelManager::IncreasePlayerExp() {
    const int* need = Need();
    if (!need) return;  // The table is complete: the level stays and the bar stays empty.
    ++m_ProgressBarExp;
    if (m_ProgressBarExp < *need) {
        if (PlayerLevelProgressionBar* bar = m_PlayerLevelProgressionBar)
            bar->SetProgressionBar(m_ProgressBarExp, *need);
        return;
    }
    // With a need of 10, the tenth icon gets here. The place must move before ShowBar, which reads
    // the new level's need from it, and Save comes last so that the record holds the new place and
    // level.
    MoveOn();
    m_ProgressBarExp = 0;
    ++m_Level;
    m_CurrentExp = 0;
    ShowBar();
    if (GambleController* pick = m_GambleController) pick->ActivateGamblePopUp();
    Save();
}

int PlayerLevelManager::ReturnExp() const {
    std::int64_t table = 0;
    for (const ExpPerLevel& run : m_ExpPerLevelList) {
        table = std::accumulate(run.m_ExpPerLevelList.begin(), run.m_ExpPerLevelList.end(), table);
    }
    // The object count starts at 1, before the first purchase.
    const std::int64_t purchases = std::int64_t{GameManager::Instance()->m_HowMuchObjectUnlocked} - 1;
    // With 4 objects unlocked this is (4 - 1) * 5 = 15 points. Capping at the table's sum means
    // that ReturnLevel finds an entry for any positive result, and the product is taken in 64 bits
    // so it cannot overflow an int.
    return static_cast<int>(std::min(table, purchases * StepRewards::kExperience));
}

int PlayerLevelManager::ReturnLevel(int points) {
    // No points means level 1, and the place is left as it was.
    if (points <= 0) {
        m_CurrentExp = 0;
        return 1;
    }
    std::int64_t sum = 0;
    int level = 1;
    for (int run = 0; run < runCount(); ++run) {
        for (int entry = 0; entry < entryCount(run); ++entry, ++level) {
            const std::int64_t before = sum;
            sum += m_ExpPerLevelList[run].m_ExpPerLevelList[entry];
            // For needs of 10 and 20 in one run, 15 points pass the first entry and stop at the
            // second, giving level 2 with 15 - 10 = 5 points into it.
            if (sum < points) continue;
            m_CurrentExp = static_cast<int>(points - before);
            m_ListIndex = run;
            m_ListNumberIndex = entry;
            if (sum > points) return level;
            // An exact hit completes the level: 10 points give level 2 with 0 points, and 30 give
            // level 3 with the place past the end.
            m_CurrentExp = 0;
            MoveOn();
            return level + 1;
        }
    }
    return level;
}

bool PlayerLevelManager::IsInTable(int run, int entry) const {
    return run >= 0 && run < runCount() && entry >= 0 && entry < entryCount(run);
}

const int* PlayerLevelManager::Need() const {
    if (!IsInTable(m_ListIndex, m_ListNumberIndex)) return nullptr;
    return &m_ExpPerLevelList[m_ListIndex].m_ExpPerLevelList[m_ListNumberIndex];
}

void PlayerLevelManager::MoveOn() {
    // The place must be inside the table on entry, since entryCount does not check its index. From
    // the last entry of run 0 this goes on to entry 0 of the next run that has any.
    if (++m_ListNumberIndex < entryCount(m_ListIndex)) return;
    ++m_ListIndex;
    m_ListNumberIndex = 0;
    SkipEmptyRuns();
}

void PlayerLevelManager::SkipEmptyRuns() {
    while (m_ListIndex < runCount() && entryCount(m_ListIndex) == 0) ++m_ListIndex;
}

void PlayerLevelManager::PlaceAt(int run, int entry) {
    m_ListIndex = run;
    m_ListNumberIndex = entry;
    // One run past the end is a legal place, meaning that the table is complete, so it is kept
    // without a warning.
    const bool complete = run == runCount() && entry == 0;
    if (complete || IsInTable(run, entry)) return;

    // With two runs of 3 entries, a stored (1, 7) becomes (1, 2) and (5, 1) becomes (1, 1). The
    // inner max keeps the upper bound from dropping below 0, which clamp does not allow.
    m_ListIndex = std::clamp(run, 0, std::max(runCount() - 1, 0));
    m_ListNumberIndex = 0;
    if (m_ListIndex < runCount()) m_ListNumberIndex = std::clamp(entry, 0, std::max(entryCount(m_ListIndex) - 1, 0));
    // If the run chosen has no entries, this moves on to one that has, or past the end.
    SkipEmptyRuns();
    Log::Warning("The player level's stored place ({}, {}) is outside its table; using ({}, {})", run, entry,
                 m_ListIndex, m_ListNumberIndex);
}

void PlayerLevelManager::ShowBar() {
    PlayerLevelProgressionBar* bar = m_PlayerLevelProgressionBar;
    if (!bar) return;
    int need = 0;
    if (runCount() > 0) {
        // A complete table has its place past the end, so the indices are pulled back to the last
        // run to find a need to show. A run without entries gives entry -1 and leaves the need at
        // 0.
        const int run = std::min(runCount() - 1, m_ListIndex);
        const int entry = std::min(entryCount(run) - 1, m_ListNumberIndex);
        if (entry >= 0) need = m_ExpPerLevelList[run].m_ExpPerLevelList[entry];
    }
    bar->SetProgressionBar(m_ProgressBarExp, need);
    bar->SetLevel(m_Level);
}

// The bar's count is not recorded; OnFirstFrame sets it again from m_CurrentExp.
SaveState PlayerLevelManager::CaptureState() const {
    return {{LIST_INDEX_NUMBER, m_ListNumberIndex},
            {LIST_INDEX, m_ListIndex},
            {LEVEL, m_Level},
            {CURRENT_EXP, m_CurrentExp}};
}

void PlayerLevelManager::RestoreState(const SaveState& state) {
    const int entry = state.GetInt(LIST_INDEX_NUMBER, m_ListNumberIndex);
    const int run = state.GetInt(LIST_INDEX, m_ListIndex);
    const int level = state.GetInt(LEVEL, m_Level);
    const int points = state.GetInt(CURRENT_EXP, m_CurrentExp);
    // Checked before any field is assigned, so a rejected record leaves the component as it was.
    if (level < 1 || points < 0) throw std::invalid_argument(fmt::format("level {} with {} points", level, points));
    m_Level = level;
    m_CurrentExp = points;
    PlaceAt(run, entry);
}

}  // namespace velmora
