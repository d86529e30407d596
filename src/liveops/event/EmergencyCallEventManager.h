#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"
#include "liveops/event/EventState.h"
#include "liveops/rush/SingleListener.h"

namespace velmora {

class GameManager;
class RewardManager;
class SirenaManager;

/// The emergency-call event: a timed challenge on the server clock, in which every patient healed on the floor
/// counts towards three milestones that each pay cash. One per floor, saved per floor.
class EmergencyCallEventManager : public SingletonBase<EmergencyCallEventManager>, public ISaveable {
public:
    static constexpr const char* MILESTONE_DATA = "milestone_Data";
    static constexpr const char* EVENT_START_TIME = "event_start_time";
    static constexpr const char* PEOPLE_HEALED_COUNT = "people_healed_count";
    static constexpr const char* CASH_BAG_COST = "cash_bag_cost";
    static constexpr const char* FIRST_EVENT = "first_event";
    static constexpr const char* EVENT_ENDED_TIME = "event_ended_time";
    static constexpr const char* EVENT_STATE = "event_state";
    /// The event needs exactly this many milestones.
    static constexpr std::size_t kMilestones = 3;

    struct MilestoneData {
        int m_Milestone = 0;
        float m_MilestoneCashBagMultiplaier = 0;
        bool m_IsCashTaked = false;

        bool operator==(const MilestoneData&) const = default;
    };

    /// Objects bought before the event works at all.
    int m_ActivateEventFromLvl = 30;
    /// The floor's range of bought objects over which the milestone bucket is chosen.
    int m_MinProgression = 0;
    int m_MaxProgression = 100;
    /// Which floor's tunables to use, 1 to 4.
    int m_FloorNumber = 1;

    Ref<GameManager> m_GameManager;
    Ref<RewardManager> m_RewardManager;
    Ref<SirenaManager> m_SirenaManager;

    // From the tunables, on the first frame.
    std::map<std::string, std::vector<int>> m_Milestones;
    std::map<std::string, std::vector<float>> m_MilestonesCashBagMultiplaiers;
    std::vector<float> m_MilestonesCashBagMaximum;
    std::vector<int> m_MinimumCashSums;

    SingleListener<> m_UpdateEventPanel;
    SingleListener<> m_CloseUpdatePanel;
    /// (show, with its countdown)
    SingleListener<bool, bool> m_EventButtonActivate;
    SingleListener<EmergencyButtonState> m_EventButtonState;

    /// One healed patient, from a treatment spot; counted only while an event is in progress.
    void PatientHealed();
    /// No event is in progress. The time alone never ends one: only EndEvent does.
    bool IsEventEnded() const;
    /// The start button. Refused while the server clock is unknown.
    void StartEvent();
    void EndEvent();

    int GetMilestoneCashCount(int i) const;
    /// Marks every reached, unpaid milestone paid and answers their cash. It does not save.
    int GetAllMilestoneCashCount();
    /// `from` is the HUD element that the icons fly from.
    void GiveCash(int i, const Transform* from);
    void GiveMoneyReward(int cash, const Transform* from);
    void GiveAllCollectedCash(const Transform* from);
    void SetMilestoneCashTaked(int i);
    bool CanCollectReward() const;
    bool IsAllRewardCollected() const;
    bool IsReachedMilestone(int i) const;
    bool IsCashTaked(int i) const;

    EventState GetEventState() const { return m_EventState; }
    int GetPatientHealedCount() const { return m_PeopleHealedCount; }
    int GetMaxPatientHealed() const;
    float GetSliderProcent() const;
    int GetEventDuration() const;
    int GetEventDurationLeftTime() const;
    int GetEventDelayLeftTime() const;
    const std::vector<MilestoneData>& milestones() const { return m_MilestoneData; }
    int eventStartTime() const { return m_EventStartTime; }
    int eventEndedTime() const { return m_EventEndedTime; }
    int cashBagCost() const { return m_Cashbagcost; }
    /// Which bucket of milestones `objectsBought` picks: "0", "25", "50" or "75".
    std::string BucketFor(int objectsBought) const;

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void LoadTunables();
    Routine FirstFrameCheck();
    void SetupMilestones();
    void SetButtonState(EmergencyButtonState look) { m_EventButtonState(look); }
    int ObjectsBought() const;
    bool IsReached() const { return ObjectsBought() >= m_ActivateEventFromLvl; }
    void ShowRugPlaneWhenIdle();

    std::vector<MilestoneData> m_MilestoneData;
    int m_EventStartTime = 0;
    int m_EventEndedTime = 0;
    int m_PeopleHealedCount = 0;
    int m_Cashbagcost = 0;
    bool m_FirstEvent = true;
    EventState m_EventState = EventState::WAIT_TO_START;
    /// The first-frame check has run; the per-frame step waits for it.
    bool m_Checked = false;
};

}  // namespace velmora
