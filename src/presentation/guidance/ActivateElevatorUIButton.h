#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// The HUD's elevator button, with the badge that announces a newly opened floor. Its press shows where the elevator
/// is: the camera flies there and back, and the news counts as seen.
class ActivateElevatorUIButton : public Component {
public:
    Required<GameObject> m_NotificationButton;
    /// The cabin the camera flies to.
    Ref<Transform> m_Elevator;

    /// Pops the button itself in.
    void LabelActivation();
    void ActivateNotificationButton();
    void DisableNotificationButton();
    /// The press.
    void ShowElevator();

private:
    RoutineHandle flight_;
};

}  // namespace velmora
