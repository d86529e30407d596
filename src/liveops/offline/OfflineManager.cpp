/*
 * Earns money for the started floors, both for the time the game was closed and for each minute in
 * play, up to the cap of each floor's level. RestoreState marks the saved quit time as pending,
 * and ActivateOfflineManager, which must come after it, turns that time into earnings once and
 * lays the current floor's sum out as bills. The sum leaves either bill by bill through
 * RemoveMoney or whole through RewardCollectFloorMoney; both save it in one store transaction with
 * the money paid out.
 */
#include "liveops/offline/OfflineManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/loading/QuitTImeDebug.h"
#include "core/money/ClientPayMoney.h"
#include "core/money/CollectMoney.h"
#include "core/progression/GameProgressionManager.h"
#include "core/progression/UnlockableItem.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/store/KeyValueStore.h"
#include "liveops/RewardManager.h"
#include "presentation/currency/CurrencyUISpawner.h"

namespace velmora {
namespace {

constexpr float kSecondsPerMinute = 60;
// Each active pile takes a handful of bills at a time, so that a large sum is spread over the piles.
constexpr int kFewestBills = 10;
constexpr int kBillsEnd = 50;
constexpr float kRespawnPause = 0.1f;

std::string Key(const char* name, std::size_t index) {
    return fmt::format("{}{}", name, index);
}

}  // namespace

void OfflineManager::OfflineMoney::Earn(int amount) {
    const int cap = limit().m_MaxMoney;
    // The sum is taken in a wider type so that it cannot overflow before the cap applies: 950 held
    // plus 120 earned under a cap of 1000 gives 1000.
    m_Money = static_cast<int>(std::min<long long>(static_cast<long long>(m_Money) + amount, cap));
}

void OfflineManager::OnEnable() {
    Listen(GameProgressionManager::m_UpdateOfflineManagerLevel, &OfflineManager::UpdateLevel);
    Listen(CollectMoney::m_OfflineManagerRemoveMoney, &OfflineManager::RemoveMoney);
    Listen(m_ActivateRewardButton, &OfflineManager::RewardCollectFloorMoney);
}

// Null when no floor is selected. The pointer leads into m_OfflineMoney, whose elements
// RestoreState replaces, so it must not be kept across a restore.
OfflineManager::OfflineMoney* OfflineManager::current() {
    const auto found = std::ranges::find_if(m_OfflineMoney, &OfflineMoney::m_SelectFloor);
    return found == m_OfflineMoney.end() ? nullptr : &*found;
}

bool OfflineManager::StepBought() const {
    UnlockableItem* item = m_UnlockableItem;
    if (!item) return false;
    // The step may not have been restored yet: it is asked to now.
    if (IUnlock* step = item->step()) step->ActivateRestoreData();
    return item->bought();
}

void OfflineManager::ActivateOfflineManager() {
    const int now = ServerTime::Get();
    // Leaving before the flag is cleared keeps the absence pending, so a later call can still
    // credit it.
    if (now == ServerTime::kUnknown) return;
    // From here on the saved quit time has had its chance, and saves may stamp a new one.
    const bool pending = std::exchange(quitTimePending_, false);
    if (!m_UnlockableItem || !StepBought()) return;

    const bool piles = !costumerTips.empty();
    const long elapsed = now - m_QuitTime;
    // A missing quit time, or a clock that reads no later than it, credits nothing.
    if (pending && m_QuitTime > 0 && elapsed > 0 && piles) {
        const double minutes = static_cast<double>(elapsed) / kSecondsPerMinute;
        for (OfflineMoney& floor : m_OfflineMoney) {
            if (!floor.started()) continue;
            // Part minutes count and the cut to whole money comes last: 90 seconds at 5 a minute
            // is 1.5 * 5 = 7.5, so 7. Floors not started are skipped because they have no level to
            // take a limit from.
            floor.Earn(static_cast<int>(minutes * floor.limit().m_MoneyOfflineEveryMin));
        }
    }
    // The whole sum held is laid out, not just what was earned while away. Laying it out does not
    // lower m_Money; RemoveMoney does that as bills are collected.
    if (OfflineMoney* here = current(); here && here->m_Money > 0 && piles) {
        StartRoutine(RespawnMoney(here->m_Money, here->m_OneMoneyValue));
    }
    m_Time = 0;
    if (piles) m_ShowCanCollectMoneyButton.Raise();
}

bool OfflineManager::CostumerTip::InUse() const {
    // A pile without a station is judged by itself; otherwise both must be active, parents
    // included.
    return pile && pile->gameObject().activeInHierarchy() && (!station || station->activeInHierarchy());
}

// Deals the bills out in rounds over the piles in use, with a pause after each handful. The pause
// at the end of a round also lets other code run when no pile was in use, where the loop would
// otherwise spin forever. The list of tips is being walked across these waits, so it must not
// change size meanwhile.
Routine OfflineManager::RespawnMoney(int amount, int billValue) {
    int remaining = amount;
    while (remaining > 0) {
        for (const CostumerTip& tip : costumerTips) {
            if (remaining <= 0) break;
            if (!tip.InUse()) continue;
            // The last handful is cut to what remains: with 7 left, a draw of 10 or more becomes 7
            // and the count ends at exactly 0.
            const int bills = std::min(Random::Range(kFewestBills, kBillsEnd), remaining);
            remaining -= bills;
            tip.pile->ClientPayAtStartGame(billValue, bills);
            co_await Seconds(kRespawnPause);
        }
        // No pile is open yet: they open as the progression replays the floor's purchases.
        if (remaining > 0) co_await Seconds(kRespawnPause);
    }
}

void OfflineManager::OnUpdate() {
    m_Time += Time::delta();
    if (m_Time < kSecondsPerMinute) return;
    // The counter restarts from zero, so one update pays at most one minute, however long the
    // frame was.
    m_Time = 0;
    for (OfflineMoney& floor : m_OfflineMoney) {
        if (floor.started()) floor.Earn(floor.limit().m_MoneyEveryMin);
    }
    m_ShowCanCollectMoneyButton.Raise();
}

void OfflineManager::UpdateLevel(int level) {
    if (!StepBought()) return;
    m_IsActivate = true;
    OfflineMoney* here = current();
    if (!here) return;
    const int last = static_cast<int>(here->m_MoneyLimits.size()) - 1;
    if (level < 0 || level > last) {
        Log::Error("The offline earnings of this floor have no row for level {} (rows 0 to {})", level, last);
        // With five rows, level 7 becomes 4. The inner max keeps the upper bound from falling
        // below the lower one when there are no rows, which std::clamp does not allow.
        level = std::clamp(level, 0, std::max(last, 0));
    }
    here->m_ProgressionLevel = level;
}

void OfflineManager::RemoveMoney(int value) {
    OfflineMoney* here = current();
    // With no floor selected or nothing left in the sum, nothing is banked either.
    if (!here || here->m_Money <= 0) return;
    here->m_Money = std::max(0, here->m_Money - value);
    // The bill is banked now, in one flush with the lowered sum: a kill can neither pay it twice nor lose it. Its
    // collector sees the wallet rise, and sends an icon only for show.
    const KeyValueStore::Transaction together(Store());
    if (SaveProgression* wallet = GameManager::Instance()->m_SaveProgression) {
        wallet->AddMoney(value);
        wallet->Save();
    }
    Save();
}

void OfflineManager::RewardCollectFloorMoney(int index) {
    if (index < 0 || index >= std::ssize(m_OfflineMoney)) return;
    // The amount is worked out from the floor's sum, so it must be taken before that sum is
    // cleared.
    const int amount = ReturnRewardCost(index);
    m_OfflineMoney[static_cast<std::size_t>(index)].m_Money = 0;
    CashUISpawner& spawner = *CashUISpawner::Instance();
    {
        // The grant and the emptied floor are written together, so a kill between them cannot
        // leave the reward paid and the sum still there.
        const KeyValueStore::Transaction together(Store());
        const int icons = spawner.GrantReward(amount, RewardIcons{.limit = kCollectIconLimit});
        Save();
        // Listeners are told only after the icons have had time to fly: 20 icons at 0.02 seconds a
        // frame and a flight of 1 second make 1.4 seconds.
        After(static_cast<float>(icons) * Time::delta() + spawner.GetCashFlyDuration(),
              [] { m_ShowCanCollectMoneyButton.Raise(); });
    }
}

int OfflineManager::ReturnRewardCost(int index) const {
    const OfflineMoney& floor = entry(index);
    const int bag = RewardManager::Instance() ? RewardManager::Instance()->m_MoneyReward : 0;
    // The reward is never below one bag: with a bag of 500 and a multiplier of 2, a sum of 200
    // pays 500 and a sum of 300 pays 600.
    return std::max(bag, static_cast<int>(floor.m_RewardMultiplaier * static_cast<float>(floor.m_Money)));
}

float OfflineManager::ReturnProcentCollectedMoney(int index) const {
    const OfflineMoney& floor = entry(index);
    // A floor not started has no limit to measure against, and a cap of zero would divide by zero;
    // both read as empty.
    if (!floor.started() || floor.limit().m_MaxMoney <= 0) return 0;
    return static_cast<float>(floor.m_Money) / static_cast<float>(floor.limit().m_MaxMoney);
}

bool OfflineManager::IsUnlocked(int floor) const {
    const OfflineMoney& below = entry(std::max(floor - 1, 0));
    // A floor opens when the one below stands on its last row: with five rows that is level 4, as
    // 4 + 1 = 5. Floor 0 has none below and is judged by its own row.
    return below.started() && below.m_ProgressionLevel + 1 == std::ssize(below.m_MoneyLimits);
}

int OfflineManager::ReturnLevel(int index) const {
    return entry(std::max(index, 0)).m_ProgressionLevel;
}

void OfflineManager::OnPause(bool paused) {
    // Coming back credits nothing: only a new start does.
    if (paused) Save();
}

void OfflineManager::Save() {
    // While the restored quit time is pending, a save must not overwrite it, or the absence would
    // shrink to nothing before it is credited. An unknown clock leaves the old stamp too.
    if (const int now = ServerTime::Get(); now != ServerTime::kUnknown && !quitTimePending_) m_QuitTime = now;
    ISaveable::Save();
}

SaveState OfflineManager::CaptureState() const {
    SaveState state{{"QuitTime", m_QuitTime}};
    for (std::size_t index = 0; index < m_OfflineMoney.size(); ++index) {
        // Keys carry the floor's position, such as ProgressionLevel0 and MoneyCount0, so
        // reordering the floors would hand saved progress to the wrong ones.
        state.Set(Key("ProgressionLevel", index), m_OfflineMoney[index].m_ProgressionLevel);
        state.Set(Key("MoneyCount", index), m_OfflineMoney[index].m_Money);
    }
    return state;
}

void OfflineManager::RestoreState(const SaveState& state) {
    const long quitTime = state.GetLong("QuitTime", m_QuitTime);
    // Values are checked and set on a copy, so a throw on a bad one leaves the live floors and
    // quit time as they were.
    std::vector<OfflineMoney> floors = m_OfflineMoney;
    for (std::size_t index = 0; index < floors.size(); ++index) {
        OfflineMoney& floor = floors[index];
        const int level = state.GetInt(Key("ProgressionLevel", index), floor.m_ProgressionLevel);
        const int money = state.GetInt(Key("MoneyCount", index), floor.m_Money);
        if (level != kNotStarted && (level < 0 || level >= std::ssize(floor.m_MoneyLimits))) {
            throw std::invalid_argument(fmt::format("floor {} has no offline level [{}]", index + 1, level));
        }
        if (money < 0) throw std::invalid_argument(fmt::format("floor {} holds [{}] offline", index + 1, money));
        // The level is set before the money, because the cap applied next is the one for that
        // level.
        floor.m_ProgressionLevel = level;
        // No floor earns past the cap of its level, so a larger stored sum is a damaged one.
        floor.m_Money = floor.started() ? std::min(money, floor.limit().m_MaxMoney) : money;
    }
    m_OfflineMoney = std::move(floors);
    m_QuitTime = quitTime;
    QuitTImeDebug::m_QuitTIme = m_QuitTime;
    // Without a saved quit time there is no absence to protect, and saves may stamp the time at
    // once.
    quitTimePending_ = m_QuitTime > 0;
}

}  // namespace velmora
