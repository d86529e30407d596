#pragma once

#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {

/// A worker that a floor's upgrade station improves.
class ILocalUpgrade {
public:
    /// Applies the upgrade at that level and shows it on the worker's label. The worker may not be hired yet.
    virtual void UpgradeWorker(const UpgradeData& data, int level) = 0;

protected:
    ~ILocalUpgrade() = default;
};

}  // namespace velmora
