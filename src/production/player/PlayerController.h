#pragma once

#include <string>

#include "core/SingletonBase.h"
#include "core/upgrades/IUpgradeable.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class FloatingJoystick;
}
class Animator;
class CameraHolder;
class CleanBed;
class ClientService;
class CollectMoney;
class DrawPath;
class GameManager;
class MedicalStretcherController;
class MedicineHolder;
class Mover;
class NavAgent;
class ParticleSystem;
struct SpetcialUpgrade;
class UpgradeController;

/// Turns the joystick into walking or stretcher pushing, leads the camera, and applies the player's upgrades and
/// boosts.
class PlayerController : public SingletonBase<PlayerController>, public IUpgradeable {
public:
    enum class ControlllStates { DoctorControll, MedicalStretcher, Tutorial };

    /// Asks for an interstitial of the named placement.
    static inline Event<const std::string&> m_IntersticialActivation;

    Required<Mover> m_Mover;
    Required<MedicineHolder> m_MedicineHolder;
    Required<CameraHolder> m_CameraHolder;
    Required<CollectMoney> m_CollectMoney;
    Required<CleanBed> m_CleanBed;
    Required<ClientService> m_ClientService;
    Required<DrawPath> m_DrawPath;
    Required<NavAgent> m_NavMeshAgent;
    Required<Animator> m_Animator;
    AnimationSet m_DefaultAnim;
    AnimationSet m_MedicineHoldAnim;
    AnimationSet m_PuchMedicalStretcherAnim;
    /// The visible body.
    Required<GameObject> m_MeshObject;
    Required<ParticleSystem> m_SpawnParticals;

    ControlllStates state() const { return m_ControllStates; }
    bool IsPushingStretcher() const { return m_ControllStates == ControlllStates::MedicalStretcher; }
    /// The stretcher being pushed, or none.
    MedicalStretcherController* stretcher() const { return m_MedicalStretcherController; }

    /// For whatever takes over the screen: freezes the joystick and lets go of the camera.
    void DisableMovement();
    void EnableMovement();

    void CheckForUpgrades() override;

private:
    static constexpr int kStretcherSpeed = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Walk();
    void Push();
    void WatchForIdleness();

    void ActivateMedicalStretcherController(MedicalStretcherController& stretcher);
    void ActivateDoctorController();
    void DisableObjectTutorial();
    void EnableObject(Transform& spot);

    void ActivateSpetcialUpgrade(const SpetcialUpgrade& boost);
    void DisableSpetcialUpgrade(const SpetcialUpgrade& boost);
    void SetAnimation();

    ControlllStates m_ControllStates = ControlllStates::DoctorControll;
    Ref<ui::FloatingJoystick> m_FloytingJoystick;
    Ref<MedicalStretcherController> m_MedicalStretcherController;
    Ref<UpgradeController> upgradeController;
    Ref<GameManager> m_GameManager;
    /// Despite its name: movement is locked, and the camera does not follow.
    bool m_FollowCamera = false;

    float m_MovingSpeed = 3.75f;
    int m_MedicalsStretcherSpeed = kStretcherSpeed;
    bool m_UsingSpetcialMovement = false;
    AnimationSet m_DefaultAnimDefault;
    AnimationSet m_MedicineHoldAnimDefault;
    AnimationSet m_PuchMedicalStretcherAnimDefault;

    float m_NoActionTimer = 0;
    bool m_NoActionInterstitialActivated = false;
};

}  // namespace velmora
