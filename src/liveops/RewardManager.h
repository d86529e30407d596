#pragma once

#include "core/SingletonBase.h"

namespace velmora {

/// Keeps the value of one rewarded cash bag, which other rewards on the floor are worth too.
class RewardManager : public SingletonBase<RewardManager> {
public:
    int m_MoneyReward = 0;
};

}  // namespace velmora
