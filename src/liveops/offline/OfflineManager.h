#pragma once

#include <vector>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"

namespace velmora {

class ClientPayMoney;
class UnlockableItem;

/// What every started floor of the hospital earns while the player is elsewhere: one entry per floor, kept in one
/// record that all floors share. The current floor's sum is laid out as bills in its payment piles at each start;
/// the other floors' sums are collected from the elevator.
class OfflineManager : public SingletonBase<OfflineManager>, public ISaveable {
public:
    /// The same on every floor, so that each floor sees how far the others have come.
    static constexpr const char* kSaveIdentifier = "OfflineManager";
    static constexpr int kNotStarted = -1;
    /// At most this many icons fly for a collected floor.
    static constexpr int kCollectIconLimit = 100;

    /// One progression level of a floor.
    struct MoneyAdd {
        int m_MoneyEveryMin = 0;
        float m_MoneyOfflineEveryMin = 0;
        int m_MaxMoney = 0;
    };

    /// One floor's entry. Its levels have one row more than the floor has levels: the last is the finished floor.
    struct OfflineMoney {
        bool m_SelectFloor = false;
        int m_ProgressionLevel = kNotStarted;
        int m_Money = 0;
        float m_RewardMultiplaier = 1;
        int m_OneMoneyValue = 1;
        std::vector<MoneyAdd> m_MoneyLimits;

        bool started() const { return m_ProgressionLevel != kNotStarted; }
        const MoneyAdd& limit() const { return m_MoneyLimits.at(static_cast<std::size_t>(m_ProgressionLevel)); }
        /// Adds, up to the cap of the entry's level.
        void Earn(int amount);
    };

    /// The elevator panel re-checks its collect buttons.
    static inline Event<> m_ShowCanCollectMoneyButton;
    /// The elevator's floor buttons raise it with an entry's index once its collection has been paid for.
    Event<int> m_ActivateRewardButton;

    /// Index = floor number - 1.
    std::vector<OfflineMoney> m_OfflineMoney;
    /// The server second of the last save that knew the time; 0 before the first.
    long m_QuitTime = 0;
    /// Seconds towards the next online minute.
    float m_Time = 0;
    /// The step whose purchase switches the earnings on for this floor.
    Ref<UnlockableItem> m_UnlockableItem;
    bool m_IsActivate = false;
    /// A pile that takes respawned bills, and what is on while the station it serves is bought: none when the pile's
    /// own state tells. A pile may stand, empty, beside a station not bought yet.
    struct CostumerTip {
        Ref<ClientPayMoney> pile;
        Ref<GameObject> station;

        bool InUse() const;
    };
    std::vector<CostumerTip> costumerTips;

    /// The start of a returning player's floor, once the server time is known: credits the time away.
    void ActivateOfflineManager();
    void UpdateLevel(int level);
    void RemoveMoney(int value);
    /// Pays entry `index`'s collect value out as cash, and empties it.
    void RewardCollectFloorMoney(int index);

    int ReturnRewardCost(int index) const;
    int ReturnCost(int index) const { return entry(index).m_Money; }
    float ReturnProcentCollectedMoney(int index) const;
    /// Whether `floor` (an entry index, as the elevator's buttons count) may be visited: the floor below it is
    /// finished. The ground floor counts as the floor below itself.
    bool IsUnlocked(int floor) const;
    int ReturnLevel(int index) const;

    /// Stamps the quit time and stores the record. A time not yet credited, or unknown, is kept as it is.
    void Save();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Save(); }

    const OfflineMoney& entry(int index) const { return m_OfflineMoney.at(static_cast<std::size_t>(index)); }
    OfflineMoney* current();
    bool StepBought() const;
    Routine RespawnMoney(int amount, int billValue);

    /// The saved quit time has not been credited yet, so no save may replace it.
    bool quitTimePending_ = false;
};

}  // namespace velmora
