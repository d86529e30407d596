#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

class Money;

/// The floor's bills, shared by all its piles. Idle bills are kept switched off under the pool.
class MoneyObjectPool : public Component {
public:
    static constexpr int DEFAULT_STACK_SIZE = 20;

    /// Builds one bill: a Money with its trigger, tagged Money::kTag.
    Prefab m_MoneyTemplate;
    /// Refuses a bill that is given back twice.
    bool collectionChecks = true;
    /// Idle bills beyond this are destroyed when given back.
    int maxPoolSize = 1000;

    /// An active bill at full size.
    Money& SpawnMoney();
    void ReleaseMoneyToPool(Money& bill);

    int idleCount() const { return static_cast<int>(idle_.size()); }

private:
    void OnCreate() override;

    Money& CreateMoneyForPool();

    std::vector<Ref<Money>> idle_;
};

}  // namespace velmora
