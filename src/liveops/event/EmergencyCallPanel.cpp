/*
 * Switches the event panel and the player's movement together. Opening refreshes the visuals
 * before the pop-in, and the event manager closes the panel through a callback when the event
 * ends.
 */
#include "liveops/event/EmergencyCallPanel.h"

#include "engine/Gameplay.h"
#include "engine/ui/CanvasGroup.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/event/EmergencyCallVisuals.h"
#include "presentation/widgets/PanelPopIn.h"
#include "production/player/PlayerController.h"

namespace velmora {

void EmergencyCallPanel::OnFirstFrame() {
    m_EmergencyCallEventManager->m_CloseUpdatePanel.Set(*this, [this] { DiActivatePanel(); });
}

bool EmergencyCallPanel::shown() const {
    return m_Body->activeSelf();
}

void EmergencyCallPanel::ActivatePanel() {
    m_Body->SetActive(true);
    m_Background->gameObject().SetActive(true);
    if (PlayerController* player = FindObject<PlayerController>()) player->DisableMovement();
    m_EmergencyCallVisuals->SetupVisuals();
    PopInPanel(*m_Body, *m_Background);
}

void EmergencyCallPanel::DiActivatePanel() {
    // EndEvent calls this whether or not the panel is open; without the test it would give back
    // movement that this panel had not taken.
    if (!shown()) return;
    m_Body->SetActive(false);
    m_Background->gameObject().SetActive(false);
    if (PlayerController* player = FindObject<PlayerController>()) player->EnableMovement();
}

}  // namespace velmora
