/*
 * Runs the player as a small state machine: walking, pushing a stretcher, or held for the
 * tutorial. OnUpdate hands the joystick to the mover or the stretcher according to the state, and
 * OnLateUpdate then lets the camera trail whichever is steered. Events change the state, and their
 * handlers switch the agent along with it, so the two have to stay in step. Upgrades and boosts
 * both set the walking speed; m_MovingSpeed keeps the upgrade's value while a boost overrides it.
 */
#include "production/player/PlayerController.h"

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "core/money/CollectMoney.h"
#include "core/unlock/PadArea.h"
#include "core/upgrades/UpgradeController.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/FloatingJoystick.h"
#include "patients/beds/CleanBed.h"
#include "patients/emergency/FindEmptyBad.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/TakeMedicalStretcher.h"
#include "patients/emergency/firstaid/FindDiagnozeZone.h"
#include "presentation/guidance/DrawPath.h"
#include "presentation/tutorial/Taxi.h"
#include "production/items/MedicineHolder.h"
#include "production/player/CameraHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"

namespace velmora {
namespace {

constexpr std::string_view kAfkPlacement = "ad_interstitial_afk";
/// The guide line switches to the stretcher once it has been drawn onto the handle.
constexpr float kPathSwitchDelay = 0.05f;
// Used for walking and for pushing. The stretcher's speed is stored as an int, so a fraction here
// would be lost there.
constexpr float kBoostSpeed = 6;

}  // namespace

void PlayerController::OnCreate() {
    SingletonBase::OnCreate();
    m_FloytingJoystick = FindObject<ui::FloatingJoystick>();
    // Boosts overwrite the three working sets, so the authored ones are copied here, before
    // OnEnable starts listening, for DisableSpetcialUpgrade to restore.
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
    Listen(TakeMedicalStretcher::m_ActivateMedicalStretcherController,
           &PlayerController::ActivateMedicalStretcherController);
    Listen(FindDiagnozeZone::m_ActivateDoctorController, &PlayerController::ActivateDoctorController);
    Listen(FindEmptyBad::m_ActivateDoctorController, &PlayerController::ActivateDoctorController);
    Listen(Taxi::m_DisableCharacterTutorial, &PlayerController::DisableObjectTutorial);
    Listen(Taxi::m_EnableCharacterTutorial, &PlayerController::EnableObject);
    // Boosts are optional for the player: without them in the scene, there is simply nothing to
    // listen to.
    if (auto* boosts = FindObject<SpetcialUpgrades>()) {
        Listen(boosts->m_ActivateSpetcialUpgrade, &PlayerController::ActivateSpetcialUpgrade);
        Listen(boosts->m_DefaultUpgrade, &PlayerController::DisableSpetcialUpgrade);
    }
}

void PlayerController::OnFirstFrame() {
    m_GameManager = FindObject<GameManager>();
    // The level-up event reports only later changes, so levels already reached are applied once
    // here.
    CheckForUpgrades();
}

void PlayerController::OnUpdate() {
    // Called ahead of the switch so that idle time counts in every state, the tutorial included.
    WatchForIdleness();
    switch (m_ControllStates) {
        case ControlllStates::DoctorControll:
            if (Input::touchBegan() && m_GameManager) m_GameManager->DisableTutorial();
            return Walk();
        case ControlllStates::MedicalStretcher:
            return Push();
        case ControlllStates::Tutorial:
            return;
    }
}

void PlayerController::OnLateUpdate() {
    // Despite its name, the flag stops the camera's follow when true: DisableMovement sets it and
    // EnableMovement clears it.
    if (m_FollowCamera) return;
    if (m_ControllStates == ControlllStates::DoctorControll) {
        m_CameraHolder->FollowPlayer(transform());
    } else if (m_ControllStates == ControlllStates::MedicalStretcher && m_MedicalStretcherController) {
        m_CameraHolder->FollowPlayer(m_MedicalStretcherController->transform());
    }
}

void PlayerController::Walk() {
    if (Input::touchHeld() && m_FloytingJoystick) {
        m_Mover->SetMoveDirection(m_FloytingJoystick->horizontal(), m_FloytingJoystick->vertical());
    } else {
        // Needed on each frame without a touch; otherwise the run blend would stay up and the
        // mover would never count as standing.
        m_Mover->CancelMove();
    }
}

void PlayerController::Push() {
    MedicalStretcherController* const stretcher = m_MedicalStretcherController.get();
    // With no stretcher to steer, the frame is skipped and the run blend keeps its value.
    if (!stretcher) return;
    if (Input::touchHeld() && m_FloytingJoystick) {
        const float x = m_FloytingJoystick->horizontal();
        const float z = m_FloytingJoystick->vertical();
        // The push follows how far the stick is pushed.
        m_Mover->AnimationTransitionMove(x, 0, z);
        stretcher->MedicalStrecherController(x, z, static_cast<float>(m_MedicalsStretcherSpeed));
        return;
    }
    m_Mover->CancelMove();
    const Quat rotation = transform().rotation();
    // Removes any tilt left in the rotation but keeps the heading. A rotation that is already
    // upright is not written again.
    if (rotation.x != 0 || rotation.z != 0) transform().SetRotation(Yaw(EulerAngles(rotation).y));
}

void PlayerController::WatchForIdleness() {
    if (Input::touchHeld()) {
        m_NoActionTimer = 0;
        // A held touch ends the idle stretch, which allows the next one to raise the event again.
        m_NoActionInterstitialActivated = false;
        return;
    }
    // Limits the event to one per idle stretch: after it, nothing is counted until the screen is
    // touched.
    if (m_NoActionInterstitialActivated) return;
    m_NoActionTimer += Time::delta();
    if (m_NoActionTimer < static_cast<float>(Tunables().AfkInterstitialShowTime)) return;
    // The timer is left running here, so if the level starts to allow the ad during the same idle
    // stretch, the event goes out on the next frame.
    if (!m_GameManager || !m_GameManager->IsInterstitialAvalableByLevel()) return;
    m_IntersticialActivation.Raise(std::string(kAfkPlacement));
    m_NoActionTimer = 0;
    m_NoActionInterstitialActivated = true;
}

void PlayerController::ActivateMedicalStretcherController(MedicalStretcherController& stretcher) {
    m_MedicalStretcherController = stretcher;
    // While the player pushes, the stretcher's agent does the walking. SetAnimation also reads
    // this switch to choose the pushing set, so the agent has to stay off until the stretcher is
    // let go.
    m_NavMeshAgent->SetEnabled(false);
    stretcher.ActivateMedicalController(transform());
    m_Animator->SetOverrides(m_PuchMedicalStretcherAnim);
    After(kPathSwitchDelay, [this, pushed = Ref<MedicalStretcherController>(stretcher)] {
        // During the delay the stretcher may have been placed, destroyed or exchanged for another,
        // and the guide line must not jump to it then.
        if (pushed && m_MedicalStretcherController == pushed.get() && IsPushingStretcher()) {
            m_DrawPath->SetNavMesh(*pushed->m_NavMeshAgent);
        }
    });
    m_ControllStates = ControlllStates::MedicalStretcher;
    // The load waits, hidden and untouched, until the stretcher is placed.
    m_MedicineHolder->gameObject().SetActive(false);
}

void PlayerController::ActivateDoctorController() {
    // Detached from any parent before the agent comes back on, so that the player moves
    // independently again.
    transform().SetParent(nullptr);
    // The exchange clears the member before the stretcher is told, so a repeated event finds none
    // and goes on to restore the walking setup.
    if (MedicalStretcherController* stretcher = std::exchange(m_MedicalStretcherController, nullptr).get()) {
        stretcher->DisableMedicalController();
    }
    // The stack was hidden but not emptied during the push, so its content still tells which set
    // fits.
    m_Animator->SetOverrides(m_MedicineHolder->empty() ? m_DefaultAnim : m_MedicineHoldAnim);
    m_NavMeshAgent->SetEnabled(true);
    m_DrawPath->SetNavMesh(*m_NavMeshAgent);
    m_MedicineHolder->gameObject().SetActive(true);
    m_ControllStates = ControlllStates::DoctorControll;
}

void PlayerController::DisableObjectTutorial() {
    m_MeshObject->SetActive(false);
    m_NavMeshAgent->SetEnabled(false);
    // In this state OnUpdate reads no stick and OnLateUpdate moves no camera, so both rest until
    // EnableObject.
    m_ControllStates = ControlllStates::Tutorial;
}

void PlayerController::EnableObject(Transform& spot) {
    // Placed while the agent is still off, so that it starts from the new spot and not from where
    // the player was hidden.
    transform().SetPosition(spot.position());
    m_SpawnParticals->Play();
    m_NavMeshAgent->SetEnabled(true);
    m_MeshObject->SetActive(true);
    m_ControllStates = ControlllStates::DoctorControll;
}

void PlayerController::DisableMovement() {
    if (m_FloytingJoystick) {
        // The stick is centred first because OnUpdate goes on reading it while it is disabled; a
        // leftover deflection would keep the player walking under a held touch.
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
    // Each of these parts may be absent, which the cases below check before passing a value on.
    ClientService* const service = m_ClientService.get();
    CollectMoney* const pickUp = m_CollectMoney.get();
    CleanBed* const mop = m_CleanBed.get();
    // Each level-up goes through the whole global list again, not just the upgrade that changed.
    for (const UpgradeInfo& upgrade : upgradeController->GetUpgradeInfos(UpgradeScopeType::GLOBAL)) {
        const float value = upgrade.appliedValue();
        switch (upgrade.upgradeData.upgradeType) {
            case UpgradeType::INCREASE_CARRY_CAPACITY:
                // The cast drops the fraction, so 4.9 gives room for 4 items.
                if (stack) stack->SetMaxMedicineCapacity(static_cast<int>(value));
                break;
            case UpgradeType::INCREASE_WALKSPEED:
                // Stored even during a boost, so that the walking speed restored at its end
                // includes levels gained meanwhile.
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

void PlayerController::ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (boost.m_UpgradeScopteType == SpetcialUpgrade::UpgradeScopeType::Other) return;
    // Overrides the walking speed without touching m_MovingSpeed, which DisableSpetcialUpgrade
    // needs to go back. An upgraded speed is replaced, not added to.
    m_Mover->SetWalkspeed(kBoostSpeed);
    m_MedicalsStretcherSpeed = static_cast<int>(kBoostSpeed);
    m_UsingSpetcialMovement = true;
    // A boost may bring only some of the sets; those it lacks stay as they are.
    if (boost.m_PuchMedicalStretcialSpetcialAnim) m_PuchMedicalStretcherAnim = boost.m_PuchMedicalStretcialSpetcialAnim;
    if (boost.m_DefaultSpetcialAnim) m_DefaultAnim = boost.m_DefaultSpetcialAnim;
    if (boost.m_HoldMedicineSpetcialAnim) m_MedicineHoldAnim = boost.m_HoldMedicineSpetcialAnim;
    // The lines above change only the stored sets, so the animator has to be given the fitting one
    // now.
    SetAnimation();
}

void PlayerController::DisableSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (boost.m_UpgradeScopteType == SpetcialUpgrade::UpgradeScopeType::Other) return;
    // All three sets go back to their copies, including those this boost did not replace.
    m_DefaultAnim = m_DefaultAnimDefault;
    m_MedicineHoldAnim = m_MedicineHoldAnimDefault;
    m_PuchMedicalStretcherAnim = m_PuchMedicalStretcherAnimDefault;
    m_MedicalsStretcherSpeed = kStretcherSpeed;
    m_Mover->SetWalkspeed(m_MovingSpeed);
    // From here on, CheckForUpgrades may pass new walking speeds to the mover again.
    m_UsingSpetcialMovement = false;
    SetAnimation();
}

void PlayerController::SetAnimation() {
    const bool walking = m_NavMeshAgent->enabled();
    if (!walking) return m_Animator->SetOverrides(m_PuchMedicalStretcherAnim);
    // A player built without a stack counts as empty-handed.
    const bool carrying = m_MedicineHolder && !m_MedicineHolder->empty();
    m_Animator->SetOverrides(carrying ? m_MedicineHoldAnim : m_DefaultAnim);
}

}  // namespace velmora
