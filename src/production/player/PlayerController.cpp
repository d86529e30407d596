#include "production/player/PlayerController.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/FloatingJoystick.h"
#include "production/items/MedicineHolder.h"
#include "production/player/CameraHolder.h"
#include "production/player/Mover.h"

namespace velmora {

void PlayerController::OnCreate() {
    SingletonBase::OnCreate();
    m_FloytingJoystick = FindObject<ui::FloatingJoystick>();
    m_DefaultAnimDefault = m_DefaultAnim;
    m_MedicineHoldAnimDefault = m_MedicineHoldAnim;
    m_PuchMedicalStretcherAnimDefault = m_PuchMedicalStretcherAnim;
}

void PlayerController::OnEnable() {}

void PlayerController::OnUpdate() {
    if (m_ControllStates == ControlllStates::DoctorControll) Walk();
}

void PlayerController::OnLateUpdate() {
    if (m_ControllStates == ControlllStates::DoctorControll && !m_FollowCamera) {
        m_CameraHolder->FollowPlayer(transform());
    }
}

void PlayerController::Walk() {
    if (Input::touchHeld() && m_FloytingJoystick) {
        m_Mover->SetMoveDirection(m_FloytingJoystick->horizontal(), m_FloytingJoystick->vertical());
    } else {
        m_Mover->CancelMove();
    }
}

void PlayerController::DisableMovement() {
    if (m_FloytingJoystick) {
        m_FloytingJoystick->Reset();
        m_FloytingJoystick->SetEnabled(false);
    }
    m_FollowCamera = true;
}

void PlayerController::EnableMovement() {
    if (m_FloytingJoystick) m_FloytingJoystick->SetEnabled(true);
    m_FollowCamera = false;
}

void PlayerController::CheckForUpgrades() {
    // The player's global upgrades come with the floor's upgrade controller, which the ground floor has yet to hold.
}

void PlayerController::SetAnimation() {
    const bool walking = m_NavMeshAgent->enabled();
    if (!walking) return m_Animator->SetOverrides(m_PuchMedicalStretcherAnim);
    const bool carrying = m_MedicineHolder && !m_MedicineHolder->empty();
    m_Animator->SetOverrides(carrying ? m_MedicineHoldAnim : m_DefaultAnim);
}

}  // namespace velmora
