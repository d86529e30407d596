#pragma once

#include "engine/core/GameObject.h"

namespace velmora {

class ClientPayMoney;
class Collider;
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
};

}  // namespace velmora
