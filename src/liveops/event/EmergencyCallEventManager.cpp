/*
 * Runs the event as a state machine on the server clock. The tunables load on the first frame,
 * FirstFrameCheck waits for the clock and sets up the button, and OnUpdate then moves the state:
 * WAIT_TO_START prepares the milestones and turns to DEFAULT, StartEvent turns to START, EndEvent
 * to END, and the end of the cool-down leads back to WAIT_TO_START. Healed patients raise a count,
 * and the milestones it reaches are paid singly or all together. An empty m_Milestones keeps the
 * per-frame step off.
 */
#include "liveops/event/EmergencyCallEventManager.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "core/TunableDocument.h"
#include "engine/Gameplay.h"
#include "engine/store/KeyValueStore.h"
#include "liveops/RewardManager.h"
#include "liveops/rush/SirenaManager.h"
#include "patients/treatment/TreatmentSpot.h"
#include "presentation/currency/CurrencyUISpawner.h"

namespace velmora {
namespace {

constexpr int kFloors = 4;
/// Cash icons of a payout start scattered over this radius around the button.
constexpr float kIconRadius = 2;

bool ClockKnown() {
    return ServerTime::IsFresh();
}

/// A whole document read by `read`, or else the default's, with a warning that names the tunable.
template <class Read>
auto ReadOrDefault(const std::string& name, Read read) {
    static const TessarkConfig defaults;
    if (auto value = read(Tunables().Document(name))) return *value;
    Log::Warning("Emergency-call event: tunable [{}] is malformed, its default is used", name);
    // The default's own text has to pass `read`, since this result is used without a test.
    return *read(defaults.Document(name));
}

/// A bucketed table whose buckets each hold at least the event's milestones; a bucket that is missing or short is
/// taken from the default document.
template <class Value>
std::map<std::string, std::vector<Value>> Buckets(const std::string& name) {
    static const TessarkConfig defaults;
    const auto read = [](std::string_view text) { return TunableDocument::ListTable(text); };
    const std::map<int, std::vector<float>> fallback = *read(defaults.Document(name));
    const std::map<int, std::vector<float>> given = ReadOrDefault(name, read);
    std::map<std::string, std::vector<Value>> buckets;
    // The default's keys drive the loop: a key that only the tunable has is dropped, and a key of
    // the default is present in the result whatever the tunable holds.
    for (const auto& [key, backup] : fallback) {
        const auto found = given.find(key);
        const bool whole = found != given.end() && found->second.size() >= EmergencyCallEventManager::kMilestones;
        if (!whole)
            Log::Warning("Emergency-call event: tunable [{}] lacks bucket [{}], its default is used", name, key);
        const std::vector<float>& list = whole ? found->second : backup;
        // The keys become text to match the answers of BucketFor. In an int table fractions are
        // cut off, so 12.7 becomes 12.
        buckets[std::to_string(key)] = std::vector<Value>(list.begin(), list.end());
    }
    return buckets;
}

/// A list of at least the event's milestones, else the default's.
template <class Value>
std::vector<Value> Milestones(const std::string& name) {
    static const TessarkConfig defaults;
    const auto read = [](std::string_view text) {
        // The document is a bare list, so it is wrapped as a table with the key 0: a text T is
        // parsed as {0:T}. A list that is too short gives an empty result, which ReadOrDefault
        // treats as malformed.
        auto list = TunableDocument::ListTable(fmt::format("{{0:{}}}", text));
        std::optional<std::vector<float>> whole;
        if (list && list->at(0).size() >= EmergencyCallEventManager::kMilestones) whole = list->at(0);
        return whole;
    };
    const std::vector<float> list = ReadOrDefault(name, read);
    return std::vector<Value>(list.begin(), list.end());
}

}  // namespace

void EmergencyCallEventManager::OnEnable() {
    Listen(TreatmentSpot::m_PatientHealed, &EmergencyCallEventManager::PatientHealed);
}

void EmergencyCallEventManager::OnFirstFrame() {
    LoadTunables();
    StartRoutine(FirstFrameCheck());
}

void EmergencyCallEventManager::LoadTunables() {
    m_Milestones.clear();
    m_MilestonesCashBagMultiplaiers.clear();
    m_MilestonesCashBagMaximum.clear();
    m_MinimumCashSums = Milestones<int>("EmergencyCallEventCashMinimumMilestoneSums");
    // The tables were cleared above, so leaving here keeps m_Milestones empty, which
    // FirstFrameCheck and OnUpdate both take as the sign to do nothing.
    if (m_FloorNumber < 1 || m_FloorNumber > kFloors) {
        Log::Error("Emergency-call event: floor [{}] has no tunables, the event stays off", m_FloorNumber);
        return;
    }
    m_Milestones = Buckets<int>(fmt::format("EmergencyCallEventMilestonesFloor{}", m_FloorNumber));
    m_MilestonesCashBagMultiplaiers =
        Buckets<float>(fmt::format("EmergencyCallCashBagMultiplaiersFloor{}", m_FloorNumber));
    m_MilestonesCashBagMaximum = Milestones<float>(fmt::format("EmergencyCallCashMaxSumFloor{}", m_FloorNumber));
}

// Without a game manager nothing counts as bought, so a positive m_ActivateEventFromLvl is not
// reached.
int EmergencyCallEventManager::ObjectsBought() const {
    return m_GameManager ? m_GameManager->m_HowMuchObjectUnlocked : 0;
}

void EmergencyCallEventManager::ShowRugPlaneWhenIdle() {
    if (m_SirenaManager && !m_SirenaManager->GetIsSirenaActive() && !m_SirenaManager->IsBought()) {
        m_SirenaManager->ActivateRugPlane(true);
    }
}

Routine EmergencyCallEventManager::FirstFrameCheck() {
    co_await Until([] { return ClockKnown(); });
    // Set before the test of the threshold, so that OnUpdate still picks the event up when the
    // floor gets there later in the run.
    m_Checked = true;
    // With this tunable at 1 the button appears however few objects have been bought.
    if (Tunables().ActivateAllOffers == 1) m_EventButtonActivate(true, false);
    if (!IsReached() || m_Milestones.empty()) co_return;
    switch (m_EventState) {
        case EventState::START:
            // Time up with everything paid is the per-frame step's.
            if (GetEventDurationLeftTime() <= 0 && IsAllRewardCollected()) break;
            SetButtonState(EmergencyButtonState::DEFAULT);
            ShowRugPlaneWhenIdle();
            m_EventButtonActivate(true, true);
            if (m_SirenaManager && m_SirenaManager->IsBought()) m_SirenaManager->ActivateStafBuff();
            break;
        case EventState::WAIT_TO_START:
            SetButtonState(EmergencyButtonState::START);
            m_EventButtonActivate(true, false);
            m_Cashbagcost = m_RewardManager ? m_RewardManager->m_MoneyReward : 0;
            Save();
            break;
        case EventState::DEFAULT:
            SetButtonState(EmergencyButtonState::START);
            m_EventButtonActivate(true, false);
            break;
        // Nothing to set up: OnUpdate waits out the cool-down and then prepares the next event.
        case EventState::END:
            break;
    }
}

void EmergencyCallEventManager::OnUpdate() {
    if (!m_Checked || !IsReached() || m_Milestones.empty()) return;
    switch (m_EventState) {
        // This case runs for one frame and leaves the state at DEFAULT, which rests until
        // StartEvent. The value of m_MoneyReward is copied now, so the payouts of this event do
        // not move when it changes later.
        case EventState::WAIT_TO_START:
            SetButtonState(EmergencyButtonState::START);
            m_EventButtonActivate(true, false);
            m_EventStartTime = 0;
            m_PeopleHealedCount = 0;
            m_Cashbagcost = m_RewardManager ? m_RewardManager->m_MoneyReward : 0;
            SetupMilestones();
            Save();
            // Kept as waiting in the store, so that a restart before the start prepares new milestones.
            m_EventState = EventState::DEFAULT;
            break;
        case EventState::DEFAULT:
            break;
        case EventState::START: {
            SetButtonState(CanCollectReward() ? EmergencyButtonState::COLLECTMONEY : EmergencyButtonState::DEFAULT);
            // Running out of time is not enough. While a reached milestone is unpaid the state
            // stays START, so the player can still collect it.
            if (GetEventDurationLeftTime() > 0 || !IsAllRewardCollected()) break;
            const TessarkConfig& tunables = Tunables();
            const int cycle = tunables.EmergencyCallEventDuration + tunables.EmergencyCallEventDelayTime;
            // With a duration of 600 and a delay of 3000, an event started at 10000 has its whole
            // cycle behind it at 13600. Before that EndEvent runs and the cool-down counts from
            // its stamp. If EndEvent refuses because the clock is unknown, the state stays START
            // and the next frame tries again.
            if (m_EventStartTime <= 0 || ServerTime::Get() < m_EventStartTime + cycle) {
                EndEvent();
            } else {
                // Back after the cool-down too: a new event at once, without the end step.
                m_EventState = EventState::WAIT_TO_START;
            }
            break;
        }
        case EventState::END:
            if (GetEventDelayLeftTime() <= 0) m_EventState = EventState::WAIT_TO_START;
            break;
    }
}

// Turns progress within the floor's range into a percentage and rounds it down to a quarter. With
// a range of 20 to 60 and 35 objects bought, 15 / 40 is 37.5 percent, so the answer is "25";
// exactly 50 percent already gives "50". An empty or reversed range gives "0", which also avoids a
// division by zero.
std::string EmergencyCallEventManager::BucketFor(int objectsBought) const {
    const float range = static_cast<float>(m_MaxProgression - m_MinProgression);
    if (range <= 0) return "0";
    const float p = static_cast<float>(objectsBought - m_MinProgression) / range * 100;
    if (p >= 25 && p < 50) return "25";
    if (p >= 50 && p < 75) return "50";
    if (p >= 75 && p <= 100) return "75";
    return "0";
}

void EmergencyCallEventManager::SetupMilestones() {
    const std::string bucket = BucketFor(ObjectsBought());
    // Both lookups throw if the bucket is missing, so the default documents must hold every key
    // that BucketFor can answer. Buckets has made sure that each list is long enough for the loop
    // below.
    const std::vector<int>& counts = m_Milestones.at(bucket);
    const std::vector<float>& multipliers = m_MilestonesCashBagMultiplaiers.at(bucket);
    m_MilestoneData.clear();
    for (std::size_t i = 0; i < kMilestones; ++i) m_MilestoneData.push_back({counts[i], multipliers[i], false});
}

void EmergencyCallEventManager::PatientHealed() {
    if (IsEventEnded()) return;
    ++m_PeopleHealedCount;
    // The panel redraws from the new count, so this follows the increment.
    m_UpdateEventPanel();
    Save();
}

bool EmergencyCallEventManager::IsEventEnded() const {
    return m_EventStartTime == 0 || ServerTime::Get() < GetEventDuration();
}

void EmergencyCallEventManager::StartEvent() {
    // A start stamp must be a real time.
    if (!ClockKnown()) return;
    // The healed count and the milestones are left alone here, because the WAIT_TO_START step of
    // OnUpdate has already reset the one and built the other.
    SetButtonState(EmergencyButtonState::DEFAULT);
    m_EventEndedTime = 0;
    m_EventStartTime = ServerTime::Get();
    m_FirstEvent = false;
    m_EventState = EventState::START;
    m_EventButtonActivate(true, true);
    if (m_SirenaManager) {
        m_SirenaManager->ActivateRugPlane(true);
        if (m_SirenaManager->IsBought()) m_SirenaManager->ActivateStafBuff();
    }
    Save();
}

void EmergencyCallEventManager::EndEvent() {
    // So is the end stamp, from which the cool-down runs.
    if (!ClockKnown()) return;
    SetButtonState(EmergencyButtonState::DEFAULT);
    // A start stamp of 0 marks that no event is running, so healed patients stop counting. A
    // caller that wants to pay out open milestones has to do it before this call, since the count
    // and the paid marks are both cleared.
    m_EventStartTime = 0;
    m_PeopleHealedCount = 0;
    m_EventEndedTime = ServerTime::Get();
    m_CloseUpdatePanel();
    m_EventState = EventState::END;
    for (MilestoneData& milestone : m_MilestoneData) milestone.m_IsCashTaked = false;
    if (m_SirenaManager) {
        m_SirenaManager->DiActivateStafBuff();
        m_SirenaManager->WatchAddBuffDiActivation();
        m_SirenaManager->ActivateRugPlane(false);
    }
    // Saved once the stamps, the count, the marks and the state are all set, so the store does not
    // receive a half-closed event.
    Save();
    m_EventButtonActivate(false, false);
}

// The pay is the multiplier times m_Cashbagcost, raised to the minimum and then cut to the
// maximum. With a multiplier of 1.5, a bag of 200, a minimum of 500 and a maximum of 1000, 300
// becomes 500; a bag of 800 gives 1200 and pays 1000. The maximum is applied last, so it wins over
// a larger minimum. An index outside any of the lists pays 0.
int EmergencyCallEventManager::GetMilestoneCashCount(int i) const {
    const auto at = static_cast<std::size_t>(i);
    if (i < 0 || at >= m_MilestoneData.size() || at >= m_MilestonesCashBagMaximum.size() ||
        at >= m_MinimumCashSums.size()) {
        return 0;
    }
    const float bags = m_MilestoneData[at].m_MilestoneCashBagMultiplaier * static_cast<float>(m_Cashbagcost);
    return static_cast<int>(
        std::min(m_MilestonesCashBagMaximum[at], std::max(static_cast<float>(m_MinimumCashSums[at]), bags)));
}

int EmergencyCallEventManager::GetAllMilestoneCashCount() {
    float sum = 0;
    for (std::size_t i = 0; i < m_MilestoneData.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!IsReachedMilestone(index) || m_MilestoneData[i].m_IsCashTaked) continue;
        // The mark makes a second call answer 0 for the same milestones, so the caller has to pay
        // out the sum it gets.
        m_MilestoneData[i].m_IsCashTaked = true;
        sum += static_cast<float>(GetMilestoneCashCount(index));
    }
    return static_cast<int>(sum);
}

void EmergencyCallEventManager::GiveCash(int i, const Transform* from) {
    // A second press on a paid milestone ends here, as does an index outside the list.
    if (IsCashTaked(i) || i < 0 || static_cast<std::size_t>(i) >= m_MilestoneData.size()) return;
    // The cash and the paid mark reach the disk in one flush: a kill between them would pay the milestone twice.
    const KeyValueStore::Transaction together(Store());
    GiveMoneyReward(GetMilestoneCashCount(i), from);
    m_MilestoneData[static_cast<std::size_t>(i)].m_IsCashTaked = true;
    // The redraw comes after the mark, or the button would still offer the cash.
    m_UpdateEventPanel();
    Save();
}

void EmergencyCallEventManager::GiveMoneyReward(int cash, const Transform* from) {
    if (const Ref<CashUISpawner> icons = CashUISpawner::Instance()) {
        icons->GrantReward(cash, {.fromHud = from, .radius = kIconRadius});
    }
}

void EmergencyCallEventManager::GiveAllCollectedCash(const Transform* from) {
    GiveMoneyReward(GetAllMilestoneCashCount(), from);
}

void EmergencyCallEventManager::SetMilestoneCashTaked(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= m_MilestoneData.size()) return;
    m_MilestoneData[static_cast<std::size_t>(i)].m_IsCashTaked = true;
    Save();
}

bool EmergencyCallEventManager::CanCollectReward() const {
    if (m_MilestoneData.empty() || m_PeopleHealedCount < m_MilestoneData.front().m_Milestone) return false;
    return !IsAllRewardCollected();
}

// True as well when no milestone has been reached, which lets OnUpdate close an expired event that
// earned nothing.
bool EmergencyCallEventManager::IsAllRewardCollected() const {
    for (std::size_t i = 0; i < m_MilestoneData.size(); ++i) {
        if (IsReachedMilestone(static_cast<int>(i)) && !m_MilestoneData[i].m_IsCashTaked) return false;
    }
    return true;
}

bool EmergencyCallEventManager::IsReachedMilestone(int i) const {
    const auto at = static_cast<std::size_t>(i);
    return i >= 0 && at < m_MilestoneData.size() && m_PeopleHealedCount >= m_MilestoneData[at].m_Milestone;
}

bool EmergencyCallEventManager::IsCashTaked(int i) const {
    const auto at = static_cast<std::size_t>(i);
    return i >= 0 && at < m_MilestoneData.size() && m_MilestoneData[at].m_IsCashTaked;
}

int EmergencyCallEventManager::GetMaxPatientHealed() const {
    // The last milestone stands for the whole goal. Before any milestones are prepared the answer
    // is 0, which GetSliderProcent tests before it divides.
    return m_MilestoneData.size() < kMilestones ? 0 : m_MilestoneData[kMilestones - 1].m_Milestone;
}

// A share and not a percentage: 5 healed of 20 gives 0.25. It passes 1 when more are healed than
// the last milestone asks, so a caller that fills a bar has to cap it.
float EmergencyCallEventManager::GetSliderProcent() const {
    const int most = GetMaxPatientHealed();
    return most > 0 ? static_cast<float>(m_PeopleHealedCount) / static_cast<float>(most) : 0;
}

int EmergencyCallEventManager::GetEventDuration() const {
    return Tunables().EmergencyCallEventDuration;
}

// Falls below zero once the time is up: with a duration of 600 and a start at 1000, it is 100 at
// 1500 and -100 at 1700. It means something only while a start stamp is set.
int EmergencyCallEventManager::GetEventDurationLeftTime() const {
    return GetEventDuration() + m_EventStartTime - ServerTime::Get();
}

// Counts from the stamp that EndEvent sets; zero or less means that the next event may be
// prepared.
int EmergencyCallEventManager::GetEventDelayLeftTime() const {
    return m_EventEndedTime + Tunables().EmergencyCallEventDelayTime - ServerTime::Get();
}

SaveState EmergencyCallEventManager::CaptureState() const {
    nlohmann::ordered_json milestones = nlohmann::ordered_json::array();
    for (const MilestoneData& milestone : m_MilestoneData) {
        milestones.push_back({{"m_Milestone", milestone.m_Milestone},
                              {"m_MilestoneCashBagMultiplaier", milestone.m_MilestoneCashBagMultiplaier},
                              {"m_IsCashTaked", milestone.m_IsCashTaked}});
    }
    // The milestone list goes in as one JSON string. The state is stored as its number, so
    // renumbering EventState would change the meaning of existing saves.
    return {{MILESTONE_DATA, milestones.dump()},
            {EVENT_START_TIME, m_EventStartTime},
            {PEOPLE_HEALED_COUNT, m_PeopleHealedCount},
            {CASH_BAG_COST, m_Cashbagcost},
            {FIRST_EVENT, m_FirstEvent},
            {EVENT_ENDED_TIME, m_EventEndedTime},
            {EVENT_STATE, static_cast<int>(m_EventState)}};
}

void EmergencyCallEventManager::RestoreState(const SaveState& state) {
    // Everything is read into locals first and assigned only at the end, so a throw from the JSON
    // or from the state check leaves the event as it was. A key that is absent keeps the present
    // value.
    std::vector<MilestoneData> milestones = m_MilestoneData;
    if (state.Has(MILESTONE_DATA)) {
        milestones.clear();
        for (const auto& entry : nlohmann::json::parse(state.GetString(MILESTONE_DATA))) {
            milestones.push_back({entry.at("m_Milestone").get<int>(),
                                  entry.at("m_MilestoneCashBagMultiplaier").get<float>(),
                                  entry.at("m_IsCashTaked").get<bool>()});
        }
    }
    const int start = state.GetInt(EVENT_START_TIME, m_EventStartTime);
    const int healed = state.GetInt(PEOPLE_HEALED_COUNT, m_PeopleHealedCount);
    const int bag = state.GetInt(CASH_BAG_COST, m_Cashbagcost);
    const bool first = state.GetBool(FIRST_EVENT, m_FirstEvent);
    const int ended = state.GetInt(EVENT_ENDED_TIME, m_EventEndedTime);
    const int stored = state.GetInt(EVENT_STATE, static_cast<int>(m_EventState));
    // The check relies on START being the lowest and DEFAULT the highest value of EventState; a
    // state added outside them would be refused here.
    if (stored < static_cast<int>(EventState::START) || stored > static_cast<int>(EventState::DEFAULT)) {
        throw std::invalid_argument(fmt::format("event state [{}] is unknown", stored));
    }
    m_MilestoneData = std::move(milestones);
    m_EventStartTime = start;
    m_PeopleHealedCount = healed;
    m_Cashbagcost = bag;
    m_FirstEvent = first;
    m_EventEndedTime = ended;
    m_EventState = static_cast<EventState>(stored);
}

}  // namespace velmora
