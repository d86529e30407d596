#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// The HUD's elevator button, with the badge that announces a newly opened floor.
class ActivateElevatorUIButton : public Component {
public:
    Required<GameObject> m_NotificationButton;

    /// Pops the button itself in.
    void LabelActivation();
    void ActivateNotificationButton();
    void DisableNotificationButton();
};

}  // namespace velmora
