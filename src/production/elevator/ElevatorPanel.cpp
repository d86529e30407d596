/*
 * Builds one button for each floor, shows them in a pop-up, and takes the player to the floor
 * chosen. On opening, the panel reads each floor's earnings from the OfflineManager and passes
 * them to the button, which decides what to show. A button reports back through the two callbacks
 * given in Init: one carries the floor's own number for travel, the other the offline entry's
 * index for collecting. Buttons are stored top floor first while floor data and offline entries
 * run bottom first, so ButtonOf translates between them.
 */
#include "production/elevator/ElevatorPanel.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/ads/RewardedAd.h"
#include "core/loading/SceneLoader.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "liveops/offline/OfflineManager.h"
#include "presentation/audio/Sounds.h"

namespace velmora {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kPopAmplitude = 1;
constexpr float kPopPeriod = 0.65f;
/// The list's layout settles over a few frames before it can be scrolled.
constexpr int kLayoutFrames = 4;
/// From the third floor up, the list starts at its top.
constexpr int kScrollToTopFrom = 2;

}  // namespace

// One floor's button.

void UIFloorButton::Init(std::function<void(int)> floorSelected, int index, const std::string& name, bool isCurrent,
                         std::function<void(int)> rewardTouched, SaveProgression* wallet, bool active) {
    // Without a wallet the button treats the player as having no tickets and offers the ad.
    saveProgression = wallet;
    OnRewardButtonTouch = std::move(rewardTouched);
    isActive = active;
    m_IsCurrentScene = isCurrent;
    // The current floor is where the player is already: choosing it does nothing.
    if (!isCurrent) onFloorSelected = std::move(floorSelected);
    floorIndex = index;
    floorNameLabel->SetText(name);
    floorNumberLabel->SetText(std::to_string(index));
    floorButtonOutline->sprite = isCurrent ? currentFloorOutline : regularFloorOutline;
}

void UIFloorButton::HideCollecting() {
    videoRewardButton->SetActive(false);
    ticketButton->SetActive(false);
}

void UIFloorButton::UpdateRewardButton(float share, int storedMoney, int collectValue, bool open, int entry,
                                       int level) {
    // Kept apart from floorIndex, which comes from the floor's data and need not equal this
    // position.
    rewardindex = entry;
    isUnlocked = open;
    if (!open) {
        moneyText->SetActive(false);
        HideCollecting();
        lockIcon->SetActive(true);
        return;
    }
    newFloor->SetActive(level == OfflineManager::kNotStarted);
    lockIcon->SetActive(false);
    // With a cap of 1000, 750 stored is a share of 0.75 and just enough. The current floor offers
    // no collecting here, however full it is.
    if (share >= kCollectFromShare && !m_IsCurrentScene) {
        floorCollectRewardCashText->SetText(std::to_string(collectValue));
        floorCollectedTickerCashText->SetText(std::to_string(collectValue));
        // A ticket takes the ad's place, so just one of the two buttons is on show.
        const bool ticket = saveProgression && saveProgression->ReturnTicket() > 0;
        videoRewardButton->SetActive(!ticket);
        ticketButton->SetActive(ticket);
    } else {
        HideCollecting();
    }
    const bool showMoney = !m_IsCurrentScene && storedMoney > 0;
    if (showMoney) floorCollectedCashText->SetText(std::to_string(storedMoney));
    moneyText->SetActive(showMoney);
}

void UIFloorButton::OnButtonSelected() {
    if (!isActive || !isUnlocked) return;
    // The current floor has no callback, so only the click sounds.
    if (onFloorSelected) onFloorSelected(floorIndex);
    The::Sounds().click.Play();
}

void UIFloorButton::OnRewardButtonSelected() {
    // The tickets are counted again at the press, as they may have changed since the buttons were
    // last drawn.
    if (saveProgression && saveProgression->ReturnTicket() > 0) {
        saveProgression->RemoveTicket(1);
        return Collect();
    }
    WatchRewardedAd(kCollectPlacement, *this, [this] { Collect(); });
}

// Clears the row at once, without waiting for the next UpdateButtons, and leaves the paying to
// whoever handles the callback.
void UIFloorButton::Collect() {
    floorCollectedCashText->SetText("0");
    moneyText->SetActive(false);
    HideCollecting();
    if (OnRewardButtonTouch) OnRewardButtonTouch(rewardindex);
}

// The panel.

void ElevatorPanel::OnCreate() {
    // Set before the buttons are made, since each Init is given a copy of it, and an empty one
    // would leave the floors unselectable.
    onFloorSelected = [this](int floor) { GoToFloor(floor); };
    if (!m_OfflineManager) m_OfflineManager = FindObject<OfflineManager>();
    if (!m_GameManager) m_GameManager = FindObject<GameManager>();
    if (!joystickComponent) joystickComponent = FindObject<ui::FloatingJoystick>();
    CreateFloorButtons();
}

void ElevatorPanel::OnEnable() {
    Listen(OfflineManager::m_ShowCanCollectMoneyButton, &ElevatorPanel::CheckIfActivateRewardCollectButtonUI);
}

void ElevatorPanel::CreateFloorButtons() {
    const std::string& activeScene = Scenes::activeName();
    Ref<OfflineManager> offline = m_OfflineManager;
    // Holds its own reference to the manager and tests it at each press, so it does not depend on
    // the panel.
    const auto collect = [offline](int entry) {
        if (offline) offline->m_ActivateRewardButton.Raise(entry);
    };
    SaveProgression* wallet = m_GameManager ? m_GameManager->ReturnSaveProgression() : nullptr;
    // Counts down by testing before decrementing, which an unsigned index needs to stop at 0:
    // three floors give 2, 1, 0.
    for (std::size_t position = allFloorData.size(); position-- > 0;) {
        const FloorData& floor = allFloorData[position];
        GameObject& made = Instantiate(floor.floorName, floorButtonPrefab, &*floorButtonsParent);
        UIFloorButton* button = made.GetComponentInChildren<UIFloorButton>();
        if (!button) continue;
        const bool isCurrent = floor.floorSceneName == activeScene;
        if (isCurrent) currentSceneIndex = static_cast<int>(position);
        button->gameManager = m_GameManager;
        button->Init(onFloorSelected, floor.floorIndex, floor.floorName, isCurrent, collect, wallet, true);
        floorButtons.emplace_back(button);
    }
}

UIFloorButton* ElevatorPanel::ButtonOf(std::size_t position) const {
    if (position >= floorButtons.size()) return nullptr;
    // With five floors, position 0 is the bottom floor and gives the last button, index 4. This
    // counts on one button for each floor.
    return floorButtons[floorButtons.size() - 1 - position];
}

void ElevatorPanel::ShowPopup() {
    if (isPopupShown) return;
    // The joystick stays off while the pop-up is open; HidePopup turns it back on.
    if (joystickComponent) joystickComponent->SetEnabled(false);
    floorSelectPopup->SetLocalScale(0);
    floorSelectPopup->SetActive(true);
    bgCanvasGroup->gameObject().SetActive(true);
    bgCanvasGroup->alpha = 1;
    tween::Scale(*floorSelectPopup, 1, kShowSeconds).SetEase(Easing(Ease::OutElastic, kPopAmplitude, kPopPeriod));
    StartRoutine(ScrollToCurrentFloor());
    UpdateButtons();
    isPopupShown = true;
}

Routine ElevatorPanel::ScrollToCurrentFloor() {
    for (int frame = 0; frame < kLayoutFrames; ++frame) co_await NextFrame();
    // Floors at positions 0 and 1 sit at the list's bottom, which is scroll position 0.
    scrollRect->SetVerticalPosition(currentSceneIndex < kScrollToTopFrom ? 0 : 1);
}

void ElevatorPanel::HidePopup() {
    if (!isPopupShown) return;
    floorSelectPopup->SetActive(false);
    bgCanvasGroup->gameObject().SetActive(false);
    if (joystickComponent) joystickComponent->SetEnabled(true);
    isPopupShown = false;
}

void ElevatorPanel::UpdateButtons() {
    OfflineManager* offline = m_OfflineManager;
    if (!offline) return;
    const int entries = static_cast<int>(offline->m_OfflineMoney.size());
    // Stops at the shorter of the two lists; with six floors and four entries the top two buttons
    // are left as they are.
    for (int entry = 0; entry < static_cast<int>(floorButtons.size()) && entry < entries; ++entry) {
        UIFloorButton* button = ButtonOf(static_cast<std::size_t>(entry));
        if (!button) continue;
        button->UpdateRewardButton(offline->ReturnProcentCollectedMoney(entry), offline->ReturnCost(entry),
                                   offline->ReturnRewardCost(entry), offline->IsUnlocked(entry), entry,
                                   offline->ReturnLevel(entry));
    }
}

void ElevatorPanel::GoToFloor(int floorIndex) {
    const auto floor = std::ranges::find(allFloorData, floorIndex, &FloorData::floorIndex);
    if (floor == allFloorData.end()) return;
    // A floor that is not built into this game yet cannot be visited, open or not.
    const std::vector<std::string> built = Scenes::names();
    if (std::ranges::find(built, floor->floorSceneName) == built.end()) return;
    // Must come before the load, so that the offline state is stored while this scene is still
    // running.
    if (OfflineManager* offline = m_OfflineManager) offline->Save();
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadSceneWithAnim(floor->floorSceneName);
}

void ElevatorPanel::CheckIfActivateRewardCollectButtonUI() {
    OfflineManager* offline = m_OfflineManager;
    GameObject* marker = showCollectRewardButton;
    if (!offline || !marker) return;
    bool collectable = false;
    for (int entry = 0; entry < static_cast<int>(offline->m_OfflineMoney.size()); ++entry) {
        // An entry with this mark is passed over, so its money does not light the marker.
        if (offline->m_OfflineMoney[static_cast<std::size_t>(entry)].m_SelectFloor) continue;
        if (offline->ReturnProcentCollectedMoney(entry) >= UIFloorButton::kCollectFromShare) collectable = true;
    }
    marker->SetActive(collectable);
}

}  // namespace velmora
