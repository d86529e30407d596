#pragma once

#include <string>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"
#include "production/items/MedicineType.h"

namespace velmora {

class AdWarning;
class DoctorDiagnozeManager;
class DrawPath;
class GameProgressionManager;
class IUnlock;
class OfflineManager;
class OptionPanel;
class SaveProgression;
class UIManager;
struct ProgressionObject;

/// The player's switches. They outlast a floor, and the game state saves them.
struct PlayerSettings {
    bool m_IsSoundOn = true;
    bool m_IsMusicOn = true;
    bool m_IsHapticOn = true;
};

/// The state of the game on this floor: it runs the start-up, counts purchases, serves interstitials and aims the
/// guide line.
class GameManager : public SingletonBase<GameManager>, public ISaveable {
public:
    /// The identifier of the game state's SaveableEntity on every floor; the Version record shares it.
    static constexpr const char* kSaveIdentifier = "GameManager";
    /// In the three one-shot introductions: nothing to introduce.
    static constexpr int kNoIntroduction = -1;
    /// From this object count on, the help button shows.
    static constexpr int kHelpButtonFromCount = 8;
    static constexpr int kBuildNumber = 4;

    static PlayerSettings& settings() { return PerRun<PlayerSettings>(); }
    static std::string GetBuildNumber() { return std::to_string(kBuildNumber); }
    static int GetBuildNumberInt() { return kBuildNumber; }
    static std::string GetVersionNumberString();
    static std::string GetVersionString();

    /// Raised on the very first play, in place of the returning start.
    Event<> m_ActivateTutorial;
    Event<> m_DebugIncreaseObjectCount;
    Event<> m_ShowHelpButton;
    Event<> m_OnEnableStartedPackButton;

    Required<SaveProgression> m_SaveProgression;
    /// Found when the game state is created, when the scene leaves it empty.
    Ref<OptionPanel> m_OptionPanel;
    // Found when the game state is created, like the other references below.
    Ref<GameProgressionManager> m_GameProgressionManager;
    Ref<UIManager> m_UiManager;
    Ref<OfflineManager> m_OfflineManager;
    /// The countdown panel before an interstitial; without it the countdown runs unseen.
    Ref<AdWarning> m_AdWarning;

    /// The object count: 1, plus every completed purchase, crate and dirt pile.
    int m_HowMuchObjectUnlocked = 1;
    bool m_IsFirstPlay = true;
    /// No ads, bought or switched on for debugging.
    bool m_IsAdShowDisable = false;
    /// For debugging: rewards are granted without their ad.
    bool m_IsRewardVideoDisable = false;
    bool m_IsProjectTimeIncrease = false;
    bool m_FirstTimeStarterPackShown = false;
    /// A worker-upgrade task is open.
    bool m_UpgradeTask = false;

    // Each holds a MedicineType's value until a patient is given it; whoever does that resets it.
    int m_IntriduceMedicineIndex = kNoIntroduction;
    int m_IntruduceEmergencyMedicineIndex = kNoIntroduction;
    int m_SpawnFirstPatient = kNoIntroduction;

    void IncreaseObjectUnlockedCount();
    bool IsInterstitialAvalableByLevel() const;
    bool IsStartedPackAvalableByLevel() const;
    bool ShouldShowHelpButton() const { return m_HowMuchObjectUnlocked >= kHelpButtonFromCount; }
    bool CanUseUpgrade(int minTaskToUnlock) const { return minTaskToUnlock < m_HowMuchObjectUnlocked; }

    /// Dropped without ads, when none is ready, and during another's countdown.
    void ShowInterstitial(const std::string& placement);
    void DisableAdsStartedPack();
    /// Points the guide line at the next thing the player can afford, or switches it off.
    void DrawPurcharePath();

    /// Runs the progression's first walk on a first play, once the intro has handed over.
    void ActivateGameProgression();
    void ActivatePatientSpawn();
    void EnableTutorial(Transform& dropOff);
    /// Hides the movement hint; only the first call does anything.
    void DisableTutorial();

    void IntriduceNewMedicineByType(MedicineType kind) { m_IntriduceMedicineIndex = static_cast<int>(kind); }
    void IntruduceNewEmergencyMedicine(MedicineType kind) {
        m_IntruduceEmergencyMedicineIndex = static_cast<int>(kind);
    }
    void IntriduceNewPatient(MedicineType kind) { m_SpawnFirstPatient = static_cast<int>(kind); }

    UIManager* UIManagerReturn() const { return m_UiManager; }
    SaveProgression* ReturnSaveProgression() const { return m_SaveProgression; }
    const ProgressionObject& ReturnLastProgression() const;
    const ProgressionObject& ReturnHelperButtonLastProgression() const;

    // The debug panel's switches: each flips its flag and saves.
    void IsAdShowDisable();
    void IsVideoRewardDisableEnable();
    void ProjectSpeedIncreaseEnableDisable();
    void EnableInterstitial();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void StartFirstPlay();
    void StartReturningPlay();
    void RaiseCountGates();
    void SaveNow() { Save(); }
    void Toggle(bool& flag);
    Routine CountDownToInterstitial(std::string placement);
    /// The time away can only be credited once the server clock is known, which a cold start learns a little later.
    Routine CreditOfflineEarnings();
    void PointAtStep(IUnlock& target, Transform* where);
    void PointAtUpgradeStation();

    Ref<DoctorDiagnozeManager> m_DoctorDiagnozeManager;
    Ref<DrawPath> m_DrawPath;
    Ref<IUnlock> m_UnlockLastObject;
    RoutineHandle InterstitialEnumarator;
    bool m_InterstitialAdWasEanble = false;
    bool m_IsDisableTutorial = false;
};

}  // namespace velmora
