/*
 * Pops a worker's upgrade label in and out and raises an event for each change.
 */
#include "presentation/labels/ShowLocalUpgradeUI.h"

#include "engine/Gameplay.h"

namespace velmora {

void ShowLocalUpgradeUI::ActivateUIPanel() {
    // The exchange sets the flag before the event is raised, so a repeated call returns here.
    if (std::exchange(m_Activated, true)) return;
    PopIn(*m_LocalUpgradeWorkerUi);
    m_OnActivatePanel.Raise();
}

void ShowLocalUpgradeUI::DiActivateUIPanel() {
    if (!std::exchange(m_Activated, false)) return;
    PopOut(*m_LocalUpgradeWorkerUi);
    m_OnDisablePanel.Raise();
}

}  // namespace velmora
