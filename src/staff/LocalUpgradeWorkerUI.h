#pragma once

#include <map>

#include "core/upgrades/UpgradeData.h"
#include "engine/core/Component.h"

namespace velmora {

/// The label over a worker that lists the levels of its per-floor upgrades, one bar per upgrade kind.
class LocalUpgradeWorkerUI : public Component {
public:
    /// Raised with the kind and the level to show whenever a bar changes.
    Event<UpgradeType, int> m_BarChanged;

    /// The bar of the kind shows level + 1; a missing bar is added.
    void UpdateLocalUpgradeUI(UpgradeType type, int level);

    /// The level a bar shows; 0 for a kind without a bar.
    int ShownLevel(UpgradeType type) const;
    int BarCount() const { return static_cast<int>(m_Bars.size()); }

private:
    std::map<UpgradeType, int> m_Bars;
};

}  // namespace velmora
