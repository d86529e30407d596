/*
 * Leads a floor through its table of levels and steps: it offers the steps whose prerequisites are
 * bought, counts stars, and moves to the next level when the count equals the need. At the start
 * UpdateOnStartProgression loads the record and recounts the stars, then UnlockAreasOnStart
 * replays the finished levels and walks the current one. In play, an announcement reaches
 * UnlockAreas, which may run CompleteLevel and then Walk. Prices have to be overridden before the
 * walk, because each offer passes on the cost found in the table.
 */
#include "core/progression/GameProgressionManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "core/progression/IUnlock.h"
#include "core/progression/IUpgradeStation.h"
#include "core/progression/StepRewards.h"
#include "core/progression/UnlockableItem.h"
#include "engine/core/GameObject.h"
#include "presentation/audio/Sounds.h"
#include "presentation/currency/StartUiSpawner.h"
#include "presentation/debug/DebugUnlockLevel.h"
#include "presentation/labels/AreaLock.h"

namespace velmora {
namespace {

constexpr int kFloors = 4;
/// An area lock names the level that opens it: the one after the current, counted from 1.
constexpr int kLockLevelAhead = 2;

/// Sets a flag for as long as it lives.
class Raised {
public:
    // The flag must outlive this guard. The destructor lowers it on early returns too, such as the
    // one for a finished floor in UnlockAreasOnStart.
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    Raised(const Raised&) = delete;
    ~Raised() { flag_ = false; }

private:
    bool& flag_;
};

/// None for a row without a step, which the content check refuses.
IUnlock* StepOf(const ProgressLabel& label) {
    const UnlockableItem* item = label.m_UnlockPurchareArea;
    return item ? item->step().get() : nullptr;
}

bool Starred(const ProgressLabel& label) {
    const UnlockableItem* item = label.m_UnlockPurchareArea;
    return item && item->m_GiveStars;
}

/// A prerequisite that is gone, or that has no step, counts as bought.
bool Available(const ProgressLabel& label) {
    // A step without prerequisites is available at once, since all_of holds for an empty list.
    return std::ranges::all_of(label.m_NeedToBeUnlocked,
                               [](const Ref<UnlockableItem>& need) { return !need || need->bought(); });
}

bool LeadsTheLine(ProgressionTags tag) {
    return tag == ProgressionTags::PurchareObject || tag == ProgressionTags::UnlockWithKeyObjects;
}

bool LeadsTheHelp(ProgressionTags tag) {
    return LeadsTheLine(tag) || tag == ProgressionTags::AdditionalUnlockObjects;
}

std::string Fraction(int stars, int needed) {
    return fmt::format("{}/{}", stars, needed);
}

}  // namespace

void GameProgressionManager::OnCreate() {
    NumberSteps();
}

void GameProgressionManager::OnEnable() {
    Listen(IUnlock::m_UnlockSecondPurchareAreas, &GameProgressionManager::UnlockAreas);
    Listen(StepRewards::m_IncreaseStarCount, &GameProgressionManager::IncreaseStarCount);
    Listen(StartUiSpawner::IncreaseStars, &GameProgressionManager::IncreaseStars);
    Listen(DebugUnlockLevel::m_DebugUnlockLevel, &GameProgressionManager::DebuglevelUnlock);
}

void GameProgressionManager::OnFirstFrame() {
    m_UpdateOfflineManagerLevel.Raise(m_LevelIndex);
}

// The start of a floor.

void GameProgressionManager::LoadLocalUpgrades() {
    // Without the separate mode the stations have switched themselves off, and have nothing to load.
    if (!Tunables().localUpgradeStations()) return;
    for (const Ref<IUpgradeStation>& station : m_LocalUpgradeManagers) {
        if (station) station->LoadLocalUpgrade();
    }
}

void GameProgressionManager::OverrideRemotePrices() {
    // Prices are looked up by progressId, so the ids must be set first. Numbering again gives the
    // same ids as long as the floor and the table are unchanged.
    NumberSteps();
    if (m_FloorIndex < 1 || m_FloorIndex > kFloors) return;
    const std::string name = fmt::format("Floor{}ProgressionPriceList", m_FloorIndex);
    const auto prices = TunableDocument::IntTable(Tunables().Document(name));
    // A single negative price rejects the whole list, so no part of it is applied.
    if (!prices || std::ranges::any_of(*prices, [](const auto& entry) { return entry.second < 0; })) {
        Log::Warning("{} cannot be read, so floor {} keeps the prices of its step table", name, m_FloorIndex);
        return;
    }

    // A list applies by position, so one made for another step table prices the wrong steps.
    int stepCount = 0;
    for (const ProgressionLevels& level : m_ProgressionLevels)
        stepCount += static_cast<int>(level.m_ProgressionLabel.size());
    const int firstId = m_FloorIndex * kIdsPerFloor + 1;
    // On a floor with 5 steps, positions 1 to 5 are valid and an id for position 6 is a stray.
    // Strays only cause the warning; entries that match are still applied.
    const auto strays = std::ranges::count_if(
        *prices, [&](const auto& entry) { return entry.first < firstId || entry.first >= firstId + stepCount; });
    if (strays > 0) {
        Log::Warning("{} prices {} ids outside the {} steps of floor {}: it was made for another step table", name,
                     strays, stepCount, m_FloorIndex);
    }

    // Only as many of the first steps as the list has entries may change.
    const auto entries = prices->size();
    std::size_t position = 0;
    for (ProgressionLevels& level : m_ProgressionLevels) {
        for (ProgressLabel& label : level.m_ProgressionLabel) {
            // With 3 entries the first 3 steps are looked up and the fourth returns here, even if
            // an entry carries its id.
            if (position++ >= entries) return;
            if (const auto price = prices->find(label.progressId); price != prices->end()) label.m_Cost = price->second;
        }
    }
}

void GameProgressionManager::UpdateOnStartProgression() {
    Load();
    // The need is a running sum over all levels up to and including the current one, so it is
    // compared with all stars earned on the floor, not just this level's.
    StarNeededCollect = ReturnStartNeedCollectSum(std::min(levelCount(), m_LevelIndex + 1));
    // The steps outrank the saved number: if 4 stars were saved but the steps add up to 6, both
    // counters become 6 and the record is written again.
    if (const int earned = ReturnCollectStarts(); earned != StarCount) {
        StarCount = StarCountText = earned;
        Save();
    }
    starsCounted_ = true;

    // A finished floor can still lack stars, because upgrade stations may add to the need; it then
    // shows the fraction instead.
    if (finished() && StarCount == StarNeededCollect) {
        m_UpdateStarProgressionBar.Raise(levelCount() + 1, StarCount, StarCount, "MAX", false);
    } else {
        m_UpdateStarProgressionBar.Raise(m_LevelIndex + 1, StarCount, StarNeededCollect,
                                         Fraction(StarCount, StarNeededCollect), false);
    }
}

void GameProgressionManager::UnlockAreasOnStart() {
    // UnlockObject and ActivatePurchare may lead back here through listeners, and a nested replay
    // would run the levels twice.
    if (replaying_) return;
    if (!starsCounted_) UpdateOnStartProgression();
    // Restored steps that announce themselves are answered by this replay, which walks the level last.
    const Raised replaying(replaying_);

    const int done = std::min(levelCount(), m_LevelIndex);
    // Keeps the last positive price of the finished levels, so the bag cost is raised even when
    // the current level offers nothing with a price.
    std::optional<int> lastPrice;
    for (int index = 0; index < done; ++index) {
        for (const ProgressLabel& label : m_ProgressionLevels[index].m_ProgressionLabel) {
            if (IUnlock* step = StepOf(label)) step->UnlockObject();
            if (label.m_Cost > 0) lastPrice = label.m_Cost;
        }
    }
    if (done > 0) ReofferKeyRoom(done - 1);
    if (finished()) return m_DrawPurcharePath.Raise();

    // The exchange answers and clears a request made during setup. The locks are shown either way;
    // the request only decides whether they sound.
    ShowLocks(std::exchange(locksCalled_, false));
    Walk(true, lastPrice);
    // A quit after a level's last purchase and before its completion left the stars full.
    while (!finished() && StarCount == StarNeededCollect) {
        // Completing moves the index and the need onwards, so the loop condition then tests the
        // next level. Each pass advances one level, which ends the loop at the end of the floor at
        // the latest.
        CompleteLevel(true);
        if (!finished()) Walk(true);
    }
    // Requests noted during the replay are dropped, as ShowLocks has already run for the level now
    // reached.
    locksCalled_ = false;
}

// Offers the first room opened by the last finished level again, for free and with its key, if the
// player has not bought it yet. Without this the room would stay closed, because the start walk
// covers only the current level's steps.
void GameProgressionManager::ReofferKeyRoom(int finishedLevel) {
    const ProgressionLevels& level = m_ProgressionLevels[finishedLevel];
    if (level.m_AreaUnlockList.empty() || StarCount < ReturnStartNeedCollectSum(finishedLevel)) return;
    const UnlockableItem* room = level.m_AreaUnlockList.front().m_AreaUnlock;
    IUnlock* step = room ? room->step().get() : nullptr;
    if (!step) return;
    // The step must load its record before IsUnlcokedArea is asked, or a room already bought could
    // be offered again.
    step->ActivateRestoreData();
    if (step->IsUnlcokedArea()) return;
    step->ActivatePurchare(0, true);
    m_GiveKeyToPlayer.Raise();
    m_LastDrawPathObject = m_LastHelpeButtonObject = {step, room->transform()};
}

// Play.

void GameProgressionManager::UnlockAreas(bool showLocks) {
    // A restored room announces itself while the floor is set up, before the need is known: 0 stars would meet it.
    // Its call for the level's locks is kept for the start, which shows them.
    if (!starsCounted_ || replaying_) {
        locksCalled_ = locksCalled_ || showLocks;
        return;
    }
    if (finished()) return;
    // This comes before the star test, because completing the level moves the index and the
    // current level's locks would no longer be the ones shown.
    if (showLocks) ShowLocks(true);
    // StarCount decides here, not StarCountText, so a level completes without waiting for the
    // displayed number to catch up.
    if (StarCount == StarNeededCollect) CompleteLevel(false);
    if (!finished()) Walk(false);
}

// Opens the areas of the current level, announces the level-up and enters the next level. The
// index stays on the completed level until EnterLevel, so whatever listens to the events raised
// here still sees the old one.
void GameProgressionManager::CompleteLevel(bool onStart) {
    const int completed = m_LevelIndex;
    const ProgressionLevels& level = m_ProgressionLevels[completed];
    for (const AreaUnlockList& area : level.m_AreaUnlockList) {
        if (area.m_AreaLock) area.m_AreaLock->UnlockLock();
        UnlockableItem* opened = area.m_AreaUnlock;
        IUnlock* step = opened ? opened->step().get() : nullptr;
        if (!step) continue;
        // The target is set before the path event is raised, so that listeners find the new room
        // and not the previous step.
        m_LastDrawPathObject = m_LastHelpeButtonObject = {step, opened->transform()};
        m_DrawPurcharePath.Raise();
        step->ActivatePurchare(0, onStart);
    }
    // The level is passed counted from 0, and the flag tells whether it had areas to open.
    m_ActivateLevelUpPanel.Raise(completed, !level.m_AreaUnlockList.empty());
    EnterLevel(completed + 1);
}

void GameProgressionManager::EnterLevel(int index) {
    m_LevelIndex = index;
    m_UpdateOfflineManagerLevel.Raise(index);
    // The index may equal the number of levels. With 5 levels, entering index 4 and entering index
    // 5 both give the sum over all 5.
    StarNeededCollect = ReturnStartNeedCollectSum(std::min(levelCount(), index + 1));
    ShowLocks(false);
    // Saving comes last, so the record holds the new level index.
    Save();
}

void GameProgressionManager::ShowLocks(bool withSound) {
    if (finished()) return;
    for (const AreaUnlockList& area : m_ProgressionLevels[m_LevelIndex].m_AreaUnlockList) {
        AreaLock* lock = area.m_AreaLock;
        // Locks already open or already showing are skipped, so repeated calls neither restart a
        // lock nor repeat its sound.
        if (!lock || lock->IsUnlcokedLock() || lock->IsLockActivated()) continue;
        if (withSound) The::Sounds().useKey.Play();
        // At index 0 the player is on level 1 and the lock shows 2.
        lock->ActivateLock(static_cast<float>(m_LevelIndex + kLockLevelAhead));
    }
}

// Offers every step of the current level that is neither bought nor already on offer and whose
// prerequisites are met. Steps passed over are picked up by a later walk, so it can be repeated
// after each purchase. With `onStart` each step first loads its record. `lastPrice` is the
// fallback for the bag cost when no priced step is offered.
void GameProgressionManager::Walk(bool onStart, std::optional<int> lastPrice) {
    const int walked = m_LevelIndex;
    for (const ProgressLabel& label : m_ProgressionLevels[walked].m_ProgressionLabel) {
        // A step that completed on its offer may have finished the level, and that walk has offered the next.
        if (m_LevelIndex != walked) return;
        IUnlock* step = StepOf(label);
        if (!step) continue;
        // Must come before the checks below, which would otherwise judge a step by its state
        // before loading.
        if (onStart) step->ActivateRestoreData();
        // Read as the walk goes: a step done on its offer frees the steps after it that need it.
        if (step->IsUnlcokedArea() || step->IsPurchareObjectActive() || !Available(label)) continue;
        step->ActivatePurchare(label.m_Cost, onStart);
        LeadTo(label);
        // Free steps leave the price alone: offers costing 50 and then 0 raise a bag cost of 50.
        if (label.m_Cost > 0) lastPrice = label.m_Cost;
    }
    // Raised even when nothing was offered, so the path is redrawn after a purchase that opened no
    // new step.
    m_DrawPurcharePath.Raise();
    if (lastPrice) m_UpdateRewardManagerBagCost.Raise(*lastPrice);
}

// Makes this step the target of the path and of the help. Later calls replace earlier ones, so the
// last step offered in a walk wins. The label must have an item, which both callers check.
void GameProgressionManager::LeadTo(const ProgressLabel& label) {
    const UnlockableItem& item = *label.m_UnlockPurchareArea;
    const ProgressionObject target{item.step(), item.transform()};
    if (LeadsTheLine(label.m_ProgressionTag)) m_LastDrawPathObject = target;
    // The two targets differ on other tags: the path keeps its old target, while the help target
    // is cleared.
    m_LastHelpeButtonObject = LeadsTheHelp(label.m_ProgressionTag) ? target : ProgressionObject{};
}

// Stars.

int GameProgressionManager::ReturnStartNeedCollectSum(int count) const {
    // Clamping lets callers pass a level past the end. With 3 starred steps in the first level and
    // 4 in the second, a count of 2 gives 7 times kStars, plus the maximum of both stations when
    // upgrades are separate.
    count = std::clamp(count, 0, levelCount());
    int needed = 0;
    for (int index = 0; index < count; ++index) {
        for (const ProgressLabel& label : m_ProgressionLevels[index].m_ProgressionLabel) {
            if (Starred(label)) needed += StepRewards::kStars;
        }
    }
    if (Tunables().separateUpgrades()) {
        for (int index = 0; index < count; ++index) {
            // Stations belong to levels by position, and a level without one adds nothing.
            if (const IUpgradeStation* station = StationOf(index)) needed += station->ReturnStarXpMaximum();
        }
    }
    return needed;
}

// Recounts the stars from the steps themselves. Finished levels count in full without asking their
// steps; in the current level only bought steps count, and for that each starred one loads its
// record, which is why the method is not const.
int GameProgressionManager::ReturnCollectStarts() {
    int earned = 0;
    const int done = std::min(levelCount(), m_LevelIndex);
    for (int index = 0; index < done; ++index) {
        for (const ProgressLabel& label : m_ProgressionLevels[index].m_ProgressionLabel) {
            if (Starred(label)) earned += StepRewards::kStars;
        }
    }
    if (!finished()) {
        for (const ProgressLabel& label : m_ProgressionLevels[m_LevelIndex].m_ProgressionLabel) {
            IUnlock* step = StepOf(label);
            if (!Starred(label) || !step) continue;
            step->ActivateRestoreData();
            if (step->IsUnlcokedArea()) earned += StepRewards::kStars;
        }
    }
    if (Tunables().separateUpgrades()) {
        // The current level is included here, because its station can already have given stars.
        for (int index = 0; index < std::min(levelCount(), m_LevelIndex + 1); ++index) {
            if (const IUpgradeStation* station = StationOf(index)) earned += station->ReturnCollectedStars();
        }
    }
    return earned;
}

void GameProgressionManager::IncreaseStarCount() {
    // The whole reward is added and saved at once, while StarCountText follows one star at a time
    // in IncreaseStars.
    StarCount += StepRewards::kStars;
    Save();
}

void GameProgressionManager::IncreaseStars() {
    ++StarCountText;
    Save();
    ShowStars();
}

void GameProgressionManager::ShowStars() {
    if (levelCount() == 0) return;
    // Compares the displayed number, so the bar fills star by star and changes level only once the
    // last star is shown.
    if (StarCountText != StarNeededCollect) {
        m_UpdateStarProgressionBar.Raise(std::min(levelCount(), m_LevelIndex + 1), StarCountText, StarNeededCollect,
                                         Fraction(StarCountText, StarNeededCollect), false);
    } else if (shownLevel().m_LastLevel) {
        m_UpdateStarProgressionBar.Raise(levelCount() + 1, StarCountText, StarNeededCollect, "MAX", true);
    } else {
        // A full bar moves on to the next level's need: at index 0 with 6 of 6 stars, and 10
        // needed for the first two levels, it raises level 2 with 6/10.
        const int next = ReturnStartNeedCollectSum(std::min(levelCount(), m_LevelIndex + 2));
        m_UpdateStarProgressionBar.Raise(m_LevelIndex + 2, StarCountText, next, Fraction(StarCountText, next), true);
    }
}

// Questions.

const ProgressionLevels& GameProgressionManager::shownLevel() const {
    // Falls back to the last level once the floor is finished. The table must not be empty, since
    // the index would become -1; both callers check that first.
    return m_ProgressionLevels[std::min(m_LevelIndex, levelCount() - 1)];
}

IUpgradeStation* GameProgressionManager::StationOf(int level) const {
    // The station list may be shorter than the level table, so the index is checked and a level
    // beyond it has no station.
    const bool listed = level >= 0 && level < static_cast<int>(m_LocalUpgradeManagers.size());
    return listed ? m_LocalUpgradeManagers[level].get() : nullptr;
}

IUpgradeStation* GameProgressionManager::ReturnLocalUpgradeManager() const {
    return levelCount() == 0 ? nullptr : StationOf(std::min(m_LevelIndex, levelCount() - 1));
}

bool GameProgressionManager::IsLastLevelListProgressionObjectUnlocked() const {
    if (levelCount() == 0) return false;
    const std::vector<ProgressLabel>& steps = shownLevel().m_ProgressionLabel;
    // A level without steps counts as unlocked, and so does a last row without an item, in line
    // with how missing prerequisites are treated.
    if (steps.empty()) return true;
    const UnlockableItem* last = steps.back().m_UnlockPurchareArea;
    return !last || last->bought();
}

// Numbers run on across levels: after a first level of 3 steps, the second level starts at
// position 4. Adding, removing or moving a step therefore changes the ids of those after it, and a
// price list made earlier no longer fits.
void GameProgressionManager::NumberSteps() {
    int position = 0;
    for (ProgressionLevels& level : m_ProgressionLevels) {
        for (ProgressLabel& label : level.m_ProgressionLabel)
            label.progressId = m_FloorIndex * kIdsPerFloor + ++position;
    }
}

// Writes the current costs as one object from id to price, with the ids computed the same way as
// in NumberSteps, so it does not depend on that having run. An empty table gives {}.
std::string GameProgressionManager::PriceDocument() const {
    std::string document = "{";
    int position = 0;
    for (const ProgressionLevels& level : m_ProgressionLevels) {
        for (const ProgressLabel& label : level.m_ProgressionLabel) {
            fmt::format_to(std::back_inserter(document), "{}{}:{}", position == 0 ? "" : ",",
                           m_FloorIndex * kIdsPerFloor + position + 1, label.m_Cost);
            ++position;
        }
    }
    return document + "}";
}

// The pointer refers into the level table and holds only until that table's vectors change. An
// unknown id gives null.
const ProgressLabel* GameProgressionManager::GetProgressLabelById(int id) const {
    for (const ProgressionLevels& level : m_ProgressionLevels) {
        const auto found = std::ranges::find(level.m_ProgressionLabel, id, &ProgressLabel::progressId);
        if (found != level.m_ProgressionLabel.end()) return &*found;
    }
    return nullptr;
}

// Debugging.

void GameProgressionManager::UnlockProgressById(int id) {
    // Starts counting from zero, then buys every step before `id` and offers the step itself. With
    // levels of 3 and 2 steps and the fifth as target, 4 steps are bought, the first level's areas
    // open and the index becomes 1.
    m_LevelIndex = StarCountText = 0;
    int lastCost = 0;
    bool reached = false;
    for (int index = 0; index < levelCount() && !reached; ++index) {
        const ProgressionLevels& level = m_ProgressionLevels[index];
        for (const ProgressLabel& label : level.m_ProgressionLabel) {
            // Ids rise through the table, so this is met when `id` lies below the first step;
            // nothing is bought then.
            if (label.progressId > id) {
                reached = true;
                break;
            }
            // The index moves only when the first step of a later level is reached, so a target at
            // the end of a level does not enter the next one.
            if (index > 0 && &label == &level.m_ProgressionLabel.front()) {
                m_LevelIndex = index;
                m_UpdateOfflineManagerLevel.Raise(index);
            }
            lastCost = label.m_Cost;
            if (label.progressId == id) {
                if (IUnlock* step = StepOf(label)) step->ActivatePurchare(label.m_Cost, false);
                if (label.m_UnlockPurchareArea) LeadTo(label);
                reached = true;
                break;
            }
            if (Starred(label)) StarCountText += StepRewards::kStars;
            DebugBuy(label);
        }
        // Only a level whose steps were all bought opens its areas; stopping inside a level leaves
        // them closed.
        if (!reached) DebugOpenAreas(level);
    }
    // An id beyond the last step buys everything and leaves the floor past its last level.
    if (!reached) m_LevelIndex = levelCount();

    m_DrawPurcharePath.Raise();
    m_UpdateRewardManagerBagCost.Raise(lastCost);
    StarCount = StarCountText;
    StarNeededCollect = ReturnStartNeedCollectSum(std::min(levelCount(), m_LevelIndex + 1));
    m_UpdateStarProgressionBar.Raise(m_LevelIndex + 1, StarCount, StarNeededCollect,
                                     Fraction(StarCount, StarNeededCollect), false);
    Save();
}

void GameProgressionManager::DebuglevelUnlock() {
    if (finished()) return;
    const int completed = m_LevelIndex;
    // Set before EnterLevel, whose save records the star count.
    StarCount = StarCountText = ReturnStartNeedCollectSum(completed + 1);
    for (const ProgressLabel& label : m_ProgressionLevels[completed].m_ProgressionLabel) DebugBuy(label);
    DebugOpenAreas(m_ProgressionLevels[completed]);
    EnterLevel(completed + 1);
    m_UpdateStarProgressionBar.Raise(m_LevelIndex + 1, StarCount, StarNeededCollect,
                                     Fraction(StarCount, StarNeededCollect), false);
    // Steps of the new level load their records before being offered, as at the start of a floor.
    if (!finished()) Walk(true);
}

void GameProgressionManager::DebugBuy(const ProgressLabel& label) {
    const UnlockableItem* item = label.m_UnlockPurchareArea;
    IUnlock* step = StepOf(label);
    if (!step) return;
    // Asked before UnlockObject, after which the step would already count as unlocked and the
    // object would not be counted.
    if (item->m_DebugCountIncrease && !step->IsUnlcokedArea()) m_IncreaseObjectCountDebug.Raise();
    step->UnlockObject();
    step->DebugUnlockObject();
}

void GameProgressionManager::DebugOpenAreas(const ProgressionLevels& level) {
    for (const AreaUnlockList& area : level.m_AreaUnlockList) {
        if (area.m_AreaLock) area.m_AreaLock->UnlockLock();
        const UnlockableItem* opened = area.m_AreaUnlock;
        if (IUnlock* step = opened ? opened->step().get() : nullptr) {
            step->UnlockObject();
            step->DebugUnlockObject();
        }
    }
}

// Gives the id of the last step before the first unbought one, or that step's own id if it is the
// very first. With steps 1 to 3 and the first two bought the answer is the second's id; with all
// bought it is the third's. Rows without a step are passed over as done, and an empty table gives
// 0.
int GameProgressionManager::GetCurrentProgressLabelId() {
    int before = 0;
    for (const ProgressionLevels& level : m_ProgressionLevels) {
        for (const ProgressLabel& label : level.m_ProgressionLabel) {
            IUnlock* step = StepOf(label);
            if (step) step->ActivateRestoreData();
            if (step && !step->IsUnlcokedArea()) return before == 0 ? label.progressId : before;
            before = label.progressId;
        }
    }
    return before;
}

// The record.

SaveState GameProgressionManager::CaptureState() const {
    // StarCountText is left out: on loading it is set equal to StarCount, so stars not yet shown
    // when the player quits are still counted.
    return {{"Level", m_LevelIndex}, {"StarCount", StarCount}};
}

void GameProgressionManager::RestoreState(const SaveState& state) {
    const int level = state.GetInt("Level");
    const int stars = state.GetInt("StarCount");
    // Checked before any field is written, so a bad record leaves the current progress as it was.
    if (stars < 0) throw std::runtime_error(fmt::format("\"StarCount\" has the bad value \"{}\"", stars));
    // A record from a longer table is accepted: level 7 on a floor of 5 becomes 5, and a negative
    // level becomes 0.
    m_LevelIndex = std::clamp(level, 0, levelCount());
    if (m_LevelIndex != level) {
        Log::Warning("Floor {} was saved at level {} of its {}, and goes on at {}", m_FloorIndex, level, levelCount(),
                     m_LevelIndex);
    }
    StarCount = StarCountText = stars;
}

}  // namespace velmora
