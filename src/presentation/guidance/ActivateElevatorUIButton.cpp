/*
 * Runs the elevator button and its badge. ShowElevator clears the badge first, even when no flight
 * follows, then starts the camera routine only if none is running, an elevator is set and the
 * camera is following.
 */
#include "presentation/guidance/ActivateElevatorUIButton.h"

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "presentation/guidance/HelpButton.h"
#include "production/player/CameraHolder.h"

namespace velmora {

void ActivateElevatorUIButton::LabelActivation() {
    PopIn(transform());
}

void ActivateElevatorUIButton::ActivateNotificationButton() {
    if (gameObject().activeInHierarchy()) {
        PopIn(*m_NotificationButton);
    } else {
        // While the HUD is hidden there is no animation to see, so the badge is just made ready
        // for its return.
        m_NotificationButton->SetActive(true);
    }
}

void ActivateElevatorUIButton::DisableNotificationButton() {
    if (m_NotificationButton->activeSelf()) PopOut(*m_NotificationButton);
}

void ActivateElevatorUIButton::ShowElevator() {
    DisableNotificationButton();
    CameraHolder* camera = FindObject<CameraHolder>();
    if (flight_.running() || !m_Elevator || !camera || !camera->following()) return;
    // On the game state, which outlives a HUD that is switched off: the joystick always comes back.
    flight_ = GameManager::Instance()->StartRoutine(HelpButton::Fly(camera, m_Elevator));
}

}  // namespace velmora
