#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

class GemObjectPool;

/// A gem item, pooled like a bill but without a trigger or an owner.
class Gem : public Component {
public:
    int m_MoneyValue = 1;
    /// Handed out and not yet given back.
    bool m_IsTaked = false;

    void SetPooler(GemObjectPool* pool);
    /// Back into its pool, or destroyed without one.
    void ReleaseGem();

private:
    Ref<GemObjectPool> m_Pool;
};

/// The purchase pads look it up; it makes a gem whenever none is idle.
class GemObjectPool : public Component {
public:
    /// Builds one gem.
    Prefab m_Gem;

    /// Taken, at full size; the caller places and shows it.
    Gem& SpawnMoney();

private:
    std::vector<Ref<Gem>> gems_;
};

}  // namespace velmora
