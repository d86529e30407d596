/*
 * Puts the manager's two switches, siren lit and floor pad shown, onto the meshes through handlers
 * bound at creation. The popup calls run apart from them and ask the manager again each time, so
 * this object keeps no copy of the purchase state.
 */
#include "liveops/rush/SirenaObject.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/rush/RushHourWorldPanel.h"
#include "liveops/rush/SirenaManager.h"

namespace velmora {

void SirenaObject::OnCreate() {
    m_SirenaManager->m_ActivateSirena.Set(*this, [this](bool on) { ActivateSirena(on); });
    m_SirenaManager->m_ActivateRugPlane.Set(*this, [this](bool show) { ActivateDiactivateRugPlane(show); });
}

void SirenaObject::ActivateSirena(bool on) {
    if (m_Animator) m_Animator->SetEnabled(on);
    // The two meshes stand in for each other, so exactly one is active after each call.
    m_MeshSirena->SetActive(on);
    m_MeshDefaultSirena->SetActive(!on);
}

void SirenaObject::ActivateDiactivateRugPlane(bool show) {
    // Once bought the pad never shows again: the purchase itself hides it.
    m_RugPlane->SetActive(show && !m_SirenaManager->IsBought());
}

void SirenaObject::ActivateWorldPanel() {
    RushHourWorldPanel* panel = m_SirenaManager->GetRushHourWorldPanel();
    // With no event manager linked this counts as no event, and the popup stays closed.
    const bool eventRuns = m_EmergencyCallEventManager && !m_EmergencyCallEventManager->IsEventEnded();
    if (!panel || m_SirenaManager->IsBought() || !eventRuns || !m_SirenaManager->IsWatchAddBuffEnded()) return;
    panel->ActivatePanel(m_LabelPosition->position());
}

void SirenaObject::DiActivateWorldPanel() {
    RushHourWorldPanel* panel = m_SirenaManager->GetRushHourWorldPanel();
    if (panel && !m_SirenaManager->IsBought()) panel->DisablePanel();
}

}  // namespace velmora
