/*
 * Starts the floor, keeps the count of unlocked objects and answers events from the rest of the
 * game. OnCreate gathers the references, OnEnable ties the events to handlers, and OnFirstFrame
 * takes the first-play or the returning path by a flag that the save can restore. After that the
 * count drives the publisher's level calls, the rating popup and the button gates, while the guide
 * line is worked out anew from the next step and the cash in the wallet at each request. An
 * interstitial can be preceded by a countdown, one at a time.
 */
#include "core/GameManager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "core/UIManager.h"
#include "core/money/CollectMoney.h"
#include "core/progression/GameProgressionManager.h"
#include "core/progression/IUnlock.h"
#include "core/progression/IUpgradeStation.h"
#include "core/progression/IntriduceNewMedicine.h"
#include "core/unlock/UnclokArea.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "core/wallet/SaveProgression.h"
#include "engine/core/World.h"
#include "liveops/AdBannerManager.h"
#include "liveops/banners/AdWarning.h"
#include "liveops/offline/OfflineManager.h"
#include "liveops/tasks/Task.h"
#include "patients/stations/DoctorDiagnozeManager.h"
#include "presentation/debug/DebugPanel.h"
#include "presentation/guidance/DrawPath.h"
#include "presentation/settings/HapticFeedback.h"
#include "presentation/settings/OptionPanel.h"
#include "presentation/tutorial/Taxi.h"
#include "production/player/PlayerController.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

// Real seconds after the first frame.
constexpr float kProgressionRestoreDelay = 0.5f;
constexpr float kBoughtStepsReplayDelay = 0.7f;

constexpr int kCountdownFrom = 3;
constexpr float kCountdownStep = 1;
constexpr float kCountdownLastPause = 0.2f;

}  // namespace

std::string GameManager::GetVersionNumberString() {
    return Orvelin::appVersion();
}

// With build number 4 the result has the form "v<app version> (4)".
std::string GameManager::GetVersionString() {
    return "v" + GetVersionNumberString() + " (" + GetBuildNumber() + ")";
}

void GameManager::OnCreate() {
    // Comes first because it throws for a second instance, which then never gets as far as the
    // lookups.
    SingletonBase::OnCreate();
    m_UiManager = FindObject<UIManager>();
    m_GameProgressionManager = FindObject<GameProgressionManager>();
    m_DoctorDiagnozeManager = FindObject<DoctorDiagnozeManager>();
    m_DrawPath = FindObject<DrawPath>();
    // These three keep a reference that is already set and search only when it is empty; the four
    // above are always searched for.
    if (!m_OfflineManager) m_OfflineManager = FindObject<OfflineManager>();
    if (!m_AdWarning) m_AdWarning = FindObject<AdWarning>();
    if (!m_OptionPanel) m_OptionPanel = FindObject<OptionPanel>();
    // Only to start the fetch: the answer may still be unknown here.
    ServerTime::Get();
}

void GameManager::OnEnable() {
    Listen(DebugPanel::m_OnAdDisableEnable, &GameManager::IsAdShowDisable);
    Listen(DebugPanel::m_OnProjectTimeIncreaseDisableEnable, &GameManager::ProjectSpeedIncreaseEnableDisable);
    Listen(DebugPanel::m_OnVideoRewardDisableEnable, &GameManager::IsVideoRewardDisableEnable);
    Listen(OptionPanel::OnSave, &GameManager::SaveNow);
    // A real unlock and the debug event share one handler, so both move the count, report levels
    // and save in the same way.
    Listen(UnclokArea::m_IncreaseHowMuchObjectCountUnlocked, &GameManager::IncreaseObjectUnlockedCount);
    Listen(GameProgressionManager::m_IncreaseObjectCountDebug, &GameManager::IncreaseObjectUnlockedCount);
    Listen(Taxi::m_EnableCharacterTutorial, &GameManager::EnableTutorial);
    Listen(UnclokArea::m_IntersticialActivation, &GameManager::ShowInterstitial);
    Listen(CollectMoney::m_IntersticialActivation, &GameManager::ShowInterstitial);
    Listen(PlayerController::m_IntersticialActivation, &GameManager::ShowInterstitial);
    Listen(SaveProgression::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
    Listen(UnclokArea::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
    Listen(GameProgressionManager::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
    Listen(LocalUpgradesManager::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
    Listen(Task::m_DrawPurcharePath, &GameManager::DrawPurcharePath);
    Listen(IntriduceNewMedicine::m_IntriduceMedicine, &GameManager::IntriduceNewMedicineByType);
    Listen(IntriduceNewMedicine::m_IntriduceEmergencyMedicine, &GameManager::IntruduceNewEmergencyMedicine);
    Listen(IntriduceNewMedicine::m_IntriduceNewPatientAction, &GameManager::IntriduceNewPatient);
}

// Reads m_IsFirstPlay and the object count, so a saved state has to be restored before this runs;
// otherwise the defaults send a returning player down the first-play path.
void GameManager::OnFirstFrame() {
    ActivatePatientSpawn();
    if (GameProgressionManager* progression = m_GameProgressionManager) {
        progression->LoadLocalUpgrades();
        progression->OverrideRemotePrices();
        // The lambda holds the reference itself rather than the raw pointer tested above, and
        // tests it again when the delay has passed.
        After(kProgressionRestoreDelay, [progression = m_GameProgressionManager] {
            if (progression) progression->UpdateOnStartProgression();
        });
    }
    // Needed at the start too: RaiseCountGates runs only when the count grows, and a restored
    // count may already be past the threshold.
    if (IsStartedPackAvalableByLevel()) m_OnEnableStartedPackButton.Raise();
    if (m_IsFirstPlay) {
        StartFirstPlay();
    } else {
        StartReturningPlay();
    }
}

// The flag is cleared and saved at once, so a player who quits during the tutorial comes back as a
// returning one. The progression's unlock walk is not started here; ActivateGameProgression does
// that later.
void GameManager::StartFirstPlay() {
    m_ActivateTutorial.Raise();
    m_IsFirstPlay = false;
    m_FirstTimeStarterPackShown = false;
    if (UIManager* hud = m_UiManager) hud->DisableTutorialMeniu();
    // Applied on the first play alone, so a player who turns haptics on afterwards keeps that
    // choice. The setting changes before the two refresh calls, which must find the new value.
    if (Tunables().HapticDisabledByDefault == 1) {
        settings().m_IsHapticOn = false;
        if (OptionPanel* options = m_OptionPanel) options->RestoreHapticBool();
        HapticFeedback::RefreshHapticSettings();
    }
    Save();
}

void GameManager::StartReturningPlay() {
    After(kBoughtStepsReplayDelay, [progression = m_GameProgressionManager] {
        if (progression) progression->UnlockAreasOnStart();
    });
    // The in-world banners switch themselves off on their first frame when the player has no ads.
    if (m_OfflineManager) StartRoutine(CreditOfflineEarnings());
    if (ShouldShowHelpButton()) m_ShowHelpButton.Raise();
}

// Stays suspended for as long as the server gives no time, and nothing is credited until then. The
// manager is looked at again after the wait, since it may have gone in the meantime.
Routine GameManager::CreditOfflineEarnings() {
    co_await Until([] { return ServerTime::IsFresh(); });
    if (OfflineManager* offline = m_OfflineManager) offline->ActivateOfflineManager();
}

void GameManager::ActivateGameProgression() {
    if (GameProgressionManager* progression = m_GameProgressionManager) progression->UnlockAreasOnStart();
}

void GameManager::ActivatePatientSpawn() {
    if (DoctorDiagnozeManager* office = m_DoctorDiagnozeManager) office->ActivateSpawn();
}

// The completed level is reported with the old count and the started one with the new. Going from
// 11 to 12, for example, sends LevelComplete(11), then LevelStart(12), and with the default
// tunables opens the rating popup.
void GameManager::IncreaseObjectUnlockedCount() {
    Orvelin::LevelComplete(m_HowMuchObjectUnlocked, "");
    m_DebugIncreaseObjectCount.Raise();
    ++m_HowMuchObjectUnlocked;
    Orvelin::LevelStart(m_HowMuchObjectUnlocked);
    Save();
    // Equality rather than "at least", so that the popup comes with the one unlock that reaches
    // the level and not with each later one.
    if (Tunables().RatePopUpAtLevel == m_HowMuchObjectUnlocked) Orvelin::ShowRatePopup();
    RaiseCountGates();
}

// Raises the events again on every increase past a threshold, so listeners have to tolerate
// repeats.
void GameManager::RaiseCountGates() {
    if (IsStartedPackAvalableByLevel()) m_OnEnableStartedPackButton.Raise();
    if (ShouldShowHelpButton()) m_ShowHelpButton.Raise();
}

// A query only; ShowInterstitial does not apply this threshold itself.
bool GameManager::IsInterstitialAvalableByLevel() const {
    return m_HowMuchObjectUnlocked >= Tunables().InterstitialFromLevel;
}

bool GameManager::IsStartedPackAvalableByLevel() const {
    return m_HowMuchObjectUnlocked >= Tunables().StartedPackFromLevel;
}

void GameManager::ShowInterstitial(const std::string& placement) {
    if (m_IsAdShowDisable || !Orvelin::InterstitialAvailable()) return;
    // Any value but 1 shows the ad at once, with neither countdown nor bonus.
    if (Tunables().ActivateInterstitialTimer != 1) {
        Orvelin::ShowInterstitial(placement);
        return;
    }
    // A request made during a countdown is dropped along with its placement, not queued.
    if (InterstitialEnumarator.running()) return;
    InterstitialEnumarator = StartRoutine(CountDownToInterstitial(placement));
}

// Takes the placement by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine GameManager::CountDownToInterstitial(std::string placement) {
    if (AdWarning* warning = m_AdWarning) warning->ActivateAdWarning();
    // Shows 3, 2 and 1 for a second each and 0 for 0.2 seconds, 3.2 seconds in all. The panel is
    // tested anew in each round because it can disappear during a wait.
    for (int left = kCountdownFrom; left >= 0; --left) {
        if (AdWarning* warning = m_AdWarning) warning->UpdateText(left);
        co_await RealSeconds(left > 0 ? kCountdownStep : kCountdownLastPause);
    }
    if (AdWarning* warning = m_AdWarning) warning->DisableAdWarning();
    // Emptied before the ad is requested, so that this countdown no longer blocks the next
    // request.
    InterstitialEnumarator = {};
    // The callback captures the wallet and the panel instead of this object, so it does not depend
    // on the game state still being there.
    Orvelin::ShowInterstitial(placement, [wallet = m_SaveProgression, warning = m_AdWarning] {
        if (!wallet) return;
        // The bonus is in the wallet at once; its icons, if any, only let the counter catch up.
        wallet->AddMoneyInstantSave(Tunables().InterstitialBonusSum);
        if (warning) {
            warning->SpawnReward();
        } else {
            wallet->UpdateMoneyText();
        }
    });
}

void GameManager::DisableAdsStartedPack() {
    // Set before the banners are looked up, so interstitials stop even on a floor without a banner
    // manager.
    m_IsAdShowDisable = true;
    if (AdBannerManager* banners = FindObject<AdBannerManager>()) banners->DisableAdBanners();
    Save();
}

// Decides in a fixed order: a tutorial line is left alone, an open worker-upgrade task comes
// before the next step, then a step still locked is aimed at. Once that step is unlocked, the
// upgrade station is the target only in separate mode with the level list finished; otherwise the
// line goes off.
void GameManager::DrawPurcharePath() {
    DrawPath* line = m_DrawPath;
    GameProgressionManager* progression = m_GameProgressionManager;
    if (!line || !progression || line->IsTutorial()) return;
    const bool separateMode = Tunables().separateUpgrades();
    if (separateMode && m_UpgradeTask) {
        PointAtUpgradeStation();
        return;
    }
    const ProgressionObject& next = progression->m_ReturnLastProgression();
    IUnlock* target = next.m_IUnlock;
    if (!target) return;
    // Clears a line to something already bought straight away, because the new destination may be
    // set only after a delay.
    if (IUnlock* last = m_UnlockLastObject; last && last->IsUnlcokedArea()) line->DisableDrawPath();
    if (!target->IsUnlcokedArea()) {
        PointAtStep(*target, next.m_UnlockTransform);
        return;
    }
    if (!separateMode || !progression->IsLastLevelListProgressionObjectUnlocked()) {
        line->DisableDrawPath();
        return;
    }
    PointAtUpgradeStation();
}

// Expects m_DrawPath to be set, which DrawPurcharePath has checked.
void GameManager::PointAtStep(IUnlock& target, Transform* where) {
    DrawPath& line = *m_DrawPath;
    // Without a wallet the cash counts as 0, so a step with a price above 0 switches the line off.
    const int cash = m_SaveProgression ? m_SaveProgression->ReturnMoney() : 0;
    // Exact cash is enough: with 100 in the wallet a step costing 100 is pointed at, one costing
    // 101 is not.
    if (cash < target.ReturnMoney()) {
        line.DisableDrawPath();
        return;
    }
    // Remembered only once affordable, so that a later call can tell when this step has been
    // bought.
    m_UnlockLastObject = target;
    if (!where) return;
    if (target.IsPurchareObjectActive()) {
        line.SetDestination(*where);
        return;
    }
    // The purchase object is not active yet, so the line waits for its activation delay. Line and
    // target may both vanish by then, hence the two references.
    After(target.ReturnActivationDelayTime(), [line = m_DrawPath, where = Ref<Transform>(where)] {
        if (line && where) line->SetDestination(*where);
    });
}

void GameManager::PointAtUpgradeStation() {
    DrawPath& line = *m_DrawPath;
    IUpgradeStation* station =
        m_GameProgressionManager ? m_GameProgressionManager->ReturnLocalUpgradeManager() : nullptr;
    const int cash = m_SaveProgression ? m_SaveProgression->ReturnMoney() : 0;
    // The station is tested first, so a floor without one never reaches the calls on it. As with
    // steps, cash equal to the price is enough.
    if (!station || station->IsMaxUpgraded() || cash < station->ReturnLessCostUpgradePrice()) {
        line.DisableDrawPath();
        return;
    }
    line.SetDestination(station->ReturnTransform());
}

// The event supplies a transform, so the handler must accept one although it has no use for it.
void GameManager::EnableTutorial(Transform& /*dropOff*/) {
    if (UIManager* hud = m_UiManager) hud->EnableTutorialMeniu();
}

void GameManager::DisableTutorial() {
    if (m_IsDisableTutorial) return;
    // Not part of the saved state, so the hint can be hidden once again by the next instance.
    m_IsDisableTutorial = true;
    if (UIManager* hud = m_UiManager) hud->DisableTutorialMeniu();
}

const ProgressionObject& GameManager::ReturnLastProgression() const {
    // A static empty object keeps the returned reference valid when there is no progression.
    static const ProgressionObject kNone;
    return m_GameProgressionManager ? m_GameProgressionManager->m_ReturnLastProgression() : kNone;
}

const ProgressionObject& GameManager::ReturnHelperButtonLastProgression() const {
    static const ProgressionObject kNone;
    return m_GameProgressionManager ? m_GameProgressionManager->m_ReturnLastHelperButtonObject() : kNone;
}

// Takes the flag by reference so that the three debug switches share one path and none can skip
// the save.
void GameManager::Toggle(bool& flag) {
    flag = !flag;
    Save();
}

// Reads like a query but flips the flag; the debug event is tied to it.
void GameManager::IsAdShowDisable() {
    Toggle(m_IsAdShowDisable);
}

void GameManager::IsVideoRewardDisableEnable() {
    Toggle(m_IsRewardVideoDisable);
}

void GameManager::ProjectSpeedIncreaseEnableDisable() {
    Toggle(m_IsProjectTimeIncrease);
}

void GameManager::EnableInterstitial() {
    m_InterstitialAdWasEanble = true;
    Save();
}

// The keys are the save format and need not match the fields: "ShowAds" stores m_IsAdShowDisable,
// so true there means no ads. Changing a key cuts off the values stored under it. The sound, music
// and haptic switches come from the per-run settings, not from this object.
SaveState GameManager::CaptureState() const {
    const PlayerSettings& switches = settings();
    return {
        {"ShowAds", m_IsAdShowDisable},
        {"ProjectTimeIncrease", m_IsProjectTimeIncrease},
        {"interstitialAdEnable", m_InterstitialAdWasEanble},
        {"HowMuchObjectUnlocked", m_HowMuchObjectUnlocked},
        {"IsFirstPlay", m_IsFirstPlay},
        {"FirstTimeStarterPackShown", m_FirstTimeStarterPackShown},
        {"IsSoundOn", switches.m_IsSoundOn},
        {"IsMusicOn", switches.m_IsMusicOn},
        {"IsHapticOn", switches.m_IsHapticOn},
        {"IsVideoRewardDisable", m_IsRewardVideoDisable},
    };
}

void GameManager::RestoreState(const SaveState& state) {
    // Everything is read before anything changes, so that a bad record leaves all the defaults standing.
    const bool adShowDisable = state.GetBool("ShowAds");
    const bool rewardVideoDisable = state.GetBool("IsVideoRewardDisable");
    const bool projectTimeIncrease = state.GetBool("ProjectTimeIncrease");
    const bool firstPlay = state.GetBool("IsFirstPlay");
    const PlayerSettings switches{state.GetBool("IsSoundOn"), state.GetBool("IsMusicOn"), state.GetBool("IsHapticOn")};
    // These three reads pass the current value as a fallback, unlike those above, which have none.
    const bool interstitialAdEnable = state.GetBool("interstitialAdEnable", m_InterstitialAdWasEanble);
    const int objectCount = state.GetInt("HowMuchObjectUnlocked", m_HowMuchObjectUnlocked);
    const bool starterPackShown = state.GetBool("FirstTimeStarterPackShown", m_FirstTimeStarterPackShown);
    // The count starts at 1, so 0 or less cannot be a real record. The throw comes before the
    // first assignment.
    if (objectCount < 1) throw std::invalid_argument(fmt::format("object count [{}] is below 1", objectCount));

    m_IsAdShowDisable = adShowDisable;
    m_IsRewardVideoDisable = rewardVideoDisable;
    m_IsProjectTimeIncrease = projectTimeIncrease;
    m_IsFirstPlay = firstPlay;
    // Replaced before the option panel's restore calls, which must find the loaded switches.
    settings() = switches;
    m_InterstitialAdWasEanble = interstitialAdEnable;
    m_HowMuchObjectUnlocked = objectCount;
    m_FirstTimeStarterPackShown = starterPackShown;
    if (OptionPanel* options = m_OptionPanel) {
        options->RestoreSoundBool();
        options->RestoreMusicBool();
        options->RestoreHapticBool();
    }
}

}  // namespace velmora
