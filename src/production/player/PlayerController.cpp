#include "production/player/PlayerController.h"

#include "core/money/CollectMoney.h"
#include "core/unlock/PadArea.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/FloatingJoystick.h"
#include "patients/beds/CleanBed.h"
#include "presentation/guidance/DrawPath.h"
#include "production/items/MedicineHolder.h"
#include "production/player/CameraHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"

namespace velmora {

void PlayerController::OnCreate() {
    SingletonBase::OnCreate();
    m_FloytingJoystick = FindObject<ui::FloatingJoystick>();
    m_DefaultAnimDefault = m_DefaultAnim;
    m_MedicineHoldAnimDefault = m_MedicineHoldAnim;
    m_PuchMedicalStretcherAnimDefault = m_PuchMedicalStretcherAnim;
    // The guide line starts from the player until a stretcher is pushed.
    m_DrawPath->SetNavMesh(*m_NavMeshAgent);
}

void PlayerController::OnEnable() {
    // Looked up here rather than when created: by now every creation handler of the scene has run, so this finds the
    // floor's own controller instead of making a second one.
    if (!upgradeController) upgradeController = UpgradeController::Instance();
    if (upgradeController) Listen(upgradeController->OnUpgradeLevelUp, &PlayerController::CheckForUpgrades);
    Listen(PadArea::m_DisableMovement, &PlayerController::DisableMovement);
    Listen(PadArea::m_EnableMovement, &PlayerController::EnableMovement);
}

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
    if (!upgradeController) return;
    // Each value goes to the part that uses it; a player built without that part has nothing to raise.
    MedicineHolder* const stack = m_MedicineHolder.get();
    ClientService* const service = m_ClientService.get();
    CollectMoney* const pickUp = m_CollectMoney.get();
    CleanBed* const mop = m_CleanBed.get();
    for (const UpgradeInfo& upgrade : upgradeController->GetUpgradeInfos(UpgradeScopeType::GLOBAL)) {
        const float value = upgrade.appliedValue();
        switch (upgrade.upgradeData.upgradeType) {
            case UpgradeType::INCREASE_CARRY_CAPACITY:
                if (stack) stack->SetMaxMedicineCapacity(static_cast<int>(value));
                break;
            case UpgradeType::INCREASE_WALKSPEED:
                m_MovingSpeed = value;
                if (!m_UsingSpetcialMovement) m_Mover->SetWalkspeed(value);  // A boost's speed holds until it ends.
                break;
            case UpgradeType::INCREASE_WORK_SPEED:
                if (service) service->SetWorkingSpeed(value);
                break;
            case UpgradeType::INCREASE_MEDICINE_VALUE:
                break;  // Prices are the prescriptions' business.
            case UpgradeType::INCREASE_MONEY_COLLECTRADIUS:
                if (pickUp) pickUp->IncreaseCollectMoneyRadius(value);
                break;
            case UpgradeType::INCREASE_CLEAN_SPEED:
                if (mop) mop->m_CleaningSpeed = value;
                break;
        }
    }
}

void PlayerController::SetAnimation() {
    const bool walking = m_NavMeshAgent->enabled();
    if (!walking) return m_Animator->SetOverrides(m_PuchMedicalStretcherAnim);
    const bool carrying = m_MedicineHolder && !m_MedicineHolder->empty();
    m_Animator->SetOverrides(carrying ? m_MedicineHoldAnim : m_DefaultAnim);
}

}  // namespace velmora
