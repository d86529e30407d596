/*
 * Stores level plus one per upgrade kind and raises the event on every update, even when the
 * number is unchanged.
 */
#include "staff/LocalUpgradeWorkerUI.h"

namespace velmora {

void LocalUpgradeWorkerUI::UpdateLocalUpgradeUI(UpgradeType type, int level) {
    m_Bars[type] = level + 1;
    m_BarChanged.Raise(type, level + 1);
}

int LocalUpgradeWorkerUI::ShownLevel(UpgradeType type) const {
    const auto bar = m_Bars.find(type);
    return bar == m_Bars.end() ? 0 : bar->second;
}

}  // namespace velmora
