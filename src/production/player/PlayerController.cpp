#include "production/player/PlayerController.h"

#include "core/GameManager.h"
#include "core/money/CollectMoney.h"
#include "core/steps/PurchasePad.h"
#include "core/upgrades/UpgradeController.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/FloatingJoystick.h"
#include "patients/beds/CleanBed.h"
#include "patients/emergency/firstaid/FindDiagnozeZone.h"
#include "patients/emergency/FindEmptyBad.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/TakeMedicalStretcher.h"
#include "presentation/guidance/DrawPath.h"
#include "presentation/tutorial/Taxi.h"
#include "production/items/MedicineHolder.h"
#include "production/player/CameraHolder.h"
#include "production/player/ClientService.h"
#include "production/player/Mover.h"
#include "core/TessarkConfig.h"

namespace velmora {
namespace {

constexpr int kBoostedSpeed = 6;
/// The stretcher's own agent comes on this long after it has been taken.
constexpr float kStretcherAgentDelay = 0.05f;

}  // namespace

void PlayerController::OnCreate() {
    m_FloytingJoystick = FindObject<ui::FloatingJoystick>();
    m_DrawPath->SetNavMesh(*m_NavMeshAgent);
    m_DefaultAnimDefault = m_DefaultAnim;
    m_MedicineHoldAnimDefault = m_MedicineHoldAnim;
    m_PuchMedicalStretcherAnimDefault = m_PuchMedicalStretcherAnim;
}

void PlayerController::OnEnable() {
    Listen(UpgradeController::Instance()->OnUpgradeLevelUp, &PlayerController::CheckForUpgrades);
    Listen(SpetcialUpgrades::Instance()->m_ActivateSpetcialUpgrade, &PlayerController::ActivateSpetcialUpgrade);
    Listen(SpetcialUpgrades::Instance()->m_DefaultUpgrade, &PlayerController::DisableSpetcialUpgrade);

    Listen(TakeMedicalStretcher::m_ActivateMedicalStretcherController,
           &PlayerController::ActivateMedicalStretcherController);
    Listen(FindDiagnozeZone::m_ActivateDoctorController, &PlayerController::ActivateDoctorController);
    Listen(FindEmptyBad::m_ActivateDoctorController, &PlayerController::ActivateDoctorController);
    Listen(Taxi::m_DisableCharacterTutorial, &PlayerController::DisableObjectTutorial);
    Listen(Taxi::m_EnableCharacterTutorial, &PlayerController::EnableObject);

    Listen(PurchasePad::m_DisableMovement, &PlayerController::DisableMovement);
    Listen(PurchasePad::m_EnableMovement, &PlayerController::EnableMovement);
}

void PlayerController::OnUpdate() {
    WatchForIdleness();
    if (m_ControllStates == ControlllStates::DoctorControll) Walk();
    if (IsPushingStretcher() && m_MedicalStretcherController) Push();
}

void PlayerController::OnLateUpdate() {
    if (m_FollowCamera || m_ControllStates == ControlllStates::Tutorial) return;
    m_CameraHolder->FollowPlayer(m_MedicalStretcherController ? m_MedicalStretcherController->transform()
                                                              : transform());
}

void PlayerController::Walk() {
    if (Input::touchBegan()) GameManager::Instance()->DisableTutorial();
    if (!Input::touchHeld()) return m_Mover->CancelMove();
    m_Mover->SetMoveDirection(m_FloytingJoystick->horizontal(), m_FloytingJoystick->vertical());
}

void PlayerController::Push() {
    if (!Input::touchHeld()) {
        m_Mover->CancelMove();
        transform().SetRotation(Yaw(transform().eulerAngles().y));
        return;
    }
    const Vec2 stick = m_FloytingJoystick->direction();
    m_Mover->AnimationTransitionMove(stick.x, 0, stick.y);
    m_MedicalStretcherController->MedicalStrecherController(stick.x, stick.y, m_MedicalsStretcherSpeed);
}

void PlayerController::WatchForIdleness() {
    if (Input::touchHeld()) {
        m_NoActionTimer = 0;
        m_NoActionInterstitialActivated = false;
        return;
    }
    if (m_NoActionInterstitialActivated) return;

    m_NoActionTimer += Time::delta();
    if (m_NoActionTimer < Tunables().AfkInterstitialShowTime) return;
    if (!GameManager::Instance()->IsInterstitialAvalableByLevel()) return;
    m_NoActionTimer = 0;
    m_NoActionInterstitialActivated = true;
    m_IntersticialActivation.Raise("ad_interstitial_afk");
}

void PlayerController::DisableMovement() {
    m_FloytingJoystick->SetEnabled(false);
    m_FollowCamera = true;
}

void PlayerController::EnableMovement() {
    m_FloytingJoystick->SetEnabled(true);
    m_FollowCamera = false;
}

void PlayerController::CheckForUpgrades() {
    using enum UpgradeType;

    for (const UpgradeInfo& upgrade : UpgradeController::Instance()->GetUpgradeInfos(UpgradeScopeType::GLOBAL)) {
        const float value = upgrade.appliedValue();
        switch (upgrade.upgradeData.upgradeType) {
            case INCREASE_CARRY_CAPACITY:
                m_MedicineHolder->SetMaxMedicineCapacity(static_cast<int>(value));
                break;
            case INCREASE_WALKSPEED:
                m_MovingSpeed = value;
                if (!m_UsingSpetcialMovement) m_Mover->SetWalkspeed(value);
                break;
            case INCREASE_WORK_SPEED:
                m_ClientService->SetWorkingSpeed(value);
                break;
            case INCREASE_MONEY_COLLECTRADIUS:
                m_CollectMoney->IncreaseCollectMoneyRadius(value);
                break;
            case INCREASE_CLEAN_SPEED:
                m_CleanBed->m_CleaningSpeed = value;
                break;
            default:
                break;
        }
    }
}

void PlayerController::ActivateMedicalStretcherController(MedicalStretcherController& stretcher) {
    m_MedicalStretcherController = stretcher;
    m_NavMeshAgent->SetEnabled(false);
    stretcher.ActivateMedicalController(transform());
    m_ControllStates = ControlllStates::MedicalStretcher;
    m_MedicineHolder->gameObject().SetActive(false);
    SetAnimation();
    After(kStretcherAgentDelay, [this] {
        if (m_MedicalStretcherController) m_DrawPath->SetNavMesh(*m_MedicalStretcherController->m_NavMeshAgent);
    });
}

void PlayerController::ActivateDoctorController() {
    transform().SetParent(nullptr);
    if (auto stretcher = std::exchange(m_MedicalStretcherController, nullptr)) stretcher->DisableMedicalController();
    m_NavMeshAgent->SetEnabled(true);
    m_DrawPath->SetNavMesh(*m_NavMeshAgent);
    m_ControllStates = ControlllStates::DoctorControll;
    m_MedicineHolder->gameObject().SetActive(true);
    SetAnimation();
}

void PlayerController::DisableObjectTutorial() {
    m_MeshObject->SetActive(false);
    m_NavMeshAgent->SetEnabled(false);
    m_ControllStates = ControlllStates::Tutorial;
}

void PlayerController::EnableObject(const Transform& spot) {
    transform().SetPosition(spot.position());
    m_SpawnParticals->Play();
    m_NavMeshAgent->SetEnabled(true);
    m_MeshObject->SetActive(true);
    m_ControllStates = ControlllStates::DoctorControll;
}

void PlayerController::ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (!boost.ridden()) return;
    m_UsingSpetcialMovement = true;
    m_Mover->SetWalkspeed(kBoostedSpeed);
    m_MedicalsStretcherSpeed = kBoostedSpeed;
    if (boost.m_PuchMedicalStretcialSpetcialAnim) m_PuchMedicalStretcherAnim = boost.m_PuchMedicalStretcialSpetcialAnim;
    if (boost.m_DefaultSpetcialAnim) m_DefaultAnim = boost.m_DefaultSpetcialAnim;
    if (boost.m_HoldMedicineSpetcialAnim) m_MedicineHoldAnim = boost.m_HoldMedicineSpetcialAnim;
    SetAnimation();
}

void PlayerController::DisableSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (!boost.ridden()) return;
    m_UsingSpetcialMovement = false;
    m_Mover->SetWalkspeed(m_MovingSpeed);
    m_MedicalsStretcherSpeed = kStretcherSpeed;
    m_PuchMedicalStretcherAnim = m_PuchMedicalStretcherAnimDefault;
    m_DefaultAnim = m_DefaultAnimDefault;
    m_MedicineHoldAnim = m_MedicineHoldAnimDefault;
    SetAnimation();
}

void PlayerController::SetAnimation() {
    if (IsPushingStretcher()) return m_Animator->SetOverrides(m_PuchMedicalStretcherAnim);
    m_Animator->SetOverrides(m_MedicineHolder->empty() ? m_DefaultAnim : m_MedicineHoldAnim);
}

}  // namespace velmora
