#pragma once

#include <vector>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"

namespace velmora {

class RewardLabel;

/// Keeps the value of one rewarded cash bag, which other rewards on the floor are worth too. It follows the prices of
/// the steps on offer, and pays out the bags that are taken.
class RewardManager : public SingletonBase<RewardManager>, public ISaveable {
public:
    /// The bag value.
    int m_MoneyReward = 0;
    /// The key into the tunable lowering table.
    int m_FloorNumber = 1;
    /// The lowering begins at this many objects bought, and reaches its full share this many later.
    int m_ObjectUnlockMin = 0;
    int m_ObjectUnlockMax = 94;

    int ReturnMoneyReward() const { return m_MoneyReward; }
    /// The share, in percent, by which the bag value is lowered at the end of the span; 0 for none.
    int ReturnLowerProcent() const { return m_LowerProcent; }

    /// Follows the price of the newest priced step on offer.
    void UpdateRewardBagCost(int cost);
    void AddToList(RewardLabel& label);
    /// Pays out one bag, whose icons fly from `position`. A bag bought with a ticket takes the ticket first.
    void ActivateBagReward(Transform& position, bool ticketUsed);

    SaveState CaptureState() const override { return {{"RewardCount", m_MoneyReward}}; }
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowValue();

    int m_LowerProcent = 0;
    std::vector<Ref<RewardLabel>> m_RewardLabelList;
};

}  // namespace velmora
