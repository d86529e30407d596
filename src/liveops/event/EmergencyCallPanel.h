#pragma once

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class CanvasGroup;
}
class EmergencyCallEventManager;
class EmergencyCallVisuals;

/// Opens and closes the event panel; the player stands still while it is open.
class EmergencyCallPanel : public Component {
public:
    Required<GameObject> m_Body;
    Required<ui::CanvasGroup> m_Background;
    Required<EmergencyCallVisuals> m_EmergencyCallVisuals;
    Required<EmergencyCallEventManager> m_EmergencyCallEventManager;

    /// The HUD button's press.
    void ActivatePanel();
    /// The close button.
    void DiActivatePanel();
    bool shown() const;

private:
    void OnFirstFrame() override;
};

}  // namespace velmora
