#include "presentation/guidance/ActivateElevatorUIButton.h"

#include "engine/Gameplay.h"

namespace velmora {

void ActivateElevatorUIButton::LabelActivation() {
    PopIn(transform());
}

void ActivateElevatorUIButton::ActivateNotificationButton() {
    if (gameObject().activeInHierarchy()) {
        PopIn(*m_NotificationButton);
    } else {
        m_NotificationButton->SetActive(true);
    }
}

void ActivateElevatorUIButton::DisableNotificationButton() {
    PopOut(*m_NotificationButton);
}

}  // namespace velmora
