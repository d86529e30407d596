#pragma once

#include "core/money/Money.h"
#include "engine/core/GameObject.h"

namespace velmora {

class MoneyObjectPool;

/// A tips spot: bills of random value land scattered near the player's or the trainer's anchor. It has no limit
/// and no spots.
class CostumerTips : public Component {
public:
    Required<Transform> m_PlayerMoneySpawnPosition;
    Required<Transform> m_TrainerMoneySpawnPosition;
    /// Beyond this many bills, tips go onto the lying ones.
    int m_MaxSpawnMoney = 10;

    /// `count` tips, each worth a whole number from `costMin` up to, not including, `costMax`.
    void ClientPay(int costMin, int costMax, int count, bool isPlayer);
    void RemoveFromList(Money& bill) { m_MoneyList.Remove(bill); }

    const std::vector<Ref<Money>>& bills() const { return m_MoneyList.list; }

private:
    void OnCreate() override;

    void ThrowBill(int value, bool isPlayer);

    Ref<MoneyObjectPool> m_MoneyObjectPool;
    LyingBills m_MoneyList;
};

}  // namespace velmora
