#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

class ClientPayMoney;
class Collider;
class CostumerTips;
class MoneyObjectPool;

/// A pooled cash bill. It lies on a pile with its trigger on until the player touches it; it is off while it flies.
class Money : public Component {
public:
    /// Scene volumes that are bills carry it.
    static constexpr const char* kTag = "Money";

    Required<Collider> m_Collider;

    /// Fresh from the pool: full size, collectable, worth `value`.
    void SetMoneyValue(int value);
    void IncreaseMoneyValue(int value) { m_MoneyValue += value; }
    int ReturnMoneyValue() const { return m_MoneyValue; }

    void SetPooler(MoneyObjectPool* pool);
    /// The pile it lies on, or none for a bill that only shows a payment.
    void SetClientPayMoney(ClientPayMoney* pile);
    void SetCostumerTip(CostumerTips* tips);

    /// Lying and not yet being taken.
    bool collectable() const;
    void TakedMoney() { DisableCOllider(); }
    void DisableCOllider();
    /// Stops its flight where it stands, and lets it be collected.
    void EnableCOllider();

    /// Leaves the world: off its pile and back into the pool, or destroyed without one. Only the first call counts.
    void ReleaseMoney();

private:
    void OnDisable() override;

    int m_MoneyValue = 1;
    Ref<MoneyObjectPool> m_Pool;
    Ref<ClientPayMoney> m_ClientPay;
    Ref<CostumerTips> m_CostumerTips;
};

/// The bills lying in one place, which take added value in turn.
struct LyingBills {
    /// In the order placed.
    std::vector<Ref<Money>> list;
    /// The bill whose turn is next; always within the list, or 0.
    std::size_t moneyListIndex = 0;

    /// Onto the bill whose turn it is; false, and nothing added, when none lies here.
    bool AddInTurn(int value);
    /// False when the bill was not here.
    bool Remove(const Money& bill);
};

}  // namespace velmora
