/*
 * Times the HUD buttons against the windows kept by OfferTimerManager. An event of GameManager
 * brings in the starter button, while the no-ads and cash buttons hold back in
 * CheckOfferActivation until the starter window is over or ads are already off. That check runs
 * first through a routine that waits for the server clock, then from a one-minute counter. Packs
 * call the Disable methods after a delivery, and the elevator button follows its own test of the
 * floors.
 */
#include "liveops/offers/SidebarButtons.h"

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "liveops/offers/OfferTimerManager.h"
#include "liveops/offline/OfflineManager.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr float kFirstCheckDelay = 1;
constexpr float kCheckEvery = 60;
constexpr float kPopOutSeconds = 0.3f;

}  // namespace

void SidebarButtons::OnEnable() {
    if (GameManager* game = FindObject<GameManager>())
        Listen(game->m_OnEnableStartedPackButton, [this] { ActivateStarterPackButton(); });
}

void SidebarButtons::OnFirstFrame() {
    if (Tunables().ActivateAllOffers == 1) {
        for (GameObject* button : {&*starterPackButton, &*noAdsButton, &*cashButton}) button->SetActive(true);
        return;
    }
    StartRoutine(CheckOnceTheClockIsKnown());
}

Routine SidebarButtons::CheckOnceTheClockIsKnown() {
    co_await RealSeconds(kFirstCheckDelay);
    co_await Until([] { return ServerTime::IsFresh(); });
    CheckOfferActivation();
}

void SidebarButtons::OnUpdate() {
    // This stands before the early returns below, so the elevator button depends on neither the
    // offer settings nor the minute counter.
    if (elevatorButton && !elevatorButton->activeSelf() && ElevatorLeadsSomewhere()) ActivateElevatorButton();
    if (Tunables().ActivateAllOffers == 1) return;
    m_Counter += Time::delta();
    if (m_Counter < kCheckEvery) return;
    m_Counter = 0;
    if (m_OfflineTimeManager->CanActivateCashOffer() && !m_OfflineTimeManager->CanActivateStartedPack())
        CheckOfferActivation();
}

void SidebarButtons::CheckOfferActivation() {
    if (!ServerTime::IsFresh()) return;
    const bool starterWindowOver = !m_OfflineTimeManager->CanActivateStartedPack();
    // With ads still on, the starter pack goes first: a window that is open, or has not yet begun,
    // holds back both other buttons. With ads off, only the cash pack can still appear.
    if (!Orvelin::noAds() && !starterWindowOver) return;
    if (!Orvelin::noAds() && !noAdsButton->activeSelf()) PopIn(*noAdsButton);
    if (m_OfflineTimeManager->CanActivateCashOffer() && !cashButton->activeSelf()) {
        // The stamp comes before the timer, which counts from it. If a cycle is already running,
        // the stamp stays and the timer shows what is left of the window.
        m_OfflineTimeManager->SaveCashOfferActivationTime();
        m_OfflineTimeManager->InitCashOfferTimer();
        PopIn(*cashButton);
    }
}

void SidebarButtons::ActivateStarterPackButton() {
    // Its window is stamped and counted on the server clock: until that answers, the button waits.
    if (!ServerTime::IsFresh()) {
        // The event may be raised again during the wait; the flag keeps it to one waiting routine.
        if (!m_StarterPackWaitsForClock) StartRoutine(StarterPackOnceTheClockIsKnown());
        return;
    }
    if (Orvelin::noAds() || starterPackButton->activeSelf() || !m_OfflineTimeManager->CanActivateStartedPack()) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (game && !game->m_FirstTimeStarterPackShown && Tunables().StarterPackFirstShow == 1) {
        // The flag is saved before the click is raised, so the automatic opening is not repeated
        // on a later start.
        game->m_FirstTimeStarterPackShown = true;
        game->Save();
        if (auto* button = starterPackButton->GetComponent<ui::Button>()) button->onClick.Raise();
    }
    PopIn(*starterPackButton);
    m_OfflineTimeManager->SaveFirstStartedPackActivationTime();
    m_OfflineTimeManager->InitStartedPackTimer();
}

Routine SidebarButtons::StarterPackOnceTheClockIsKnown() {
    m_StarterPackWaitsForClock = true;
    co_await Until([] { return ServerTime::IsFresh(); });
    // Cleared before the retry, so that the retry can start a new wait if the clock is no longer
    // fresh.
    m_StarterPackWaitsForClock = false;
    ActivateStarterPackButton();
}

void SidebarButtons::DisableStarterPackButton() {
    PopOut(*starterPackButton);
}

void SidebarButtons::DisableNoAdsPackButton() {
    PopOut(*noAdsButton);
}

void SidebarButtons::DisableCashPackButton() {
    CashPurchaseDelayTime();
    PopOut(*cashButton);
}

void SidebarButtons::HideCashPackButton() {
    PopOut(*cashButton);
}

void SidebarButtons::CashPurchaseDelayTime() {
    m_OfflineTimeManager->DelayCashOfferShowTimeAfterPurchase();
}

// Asked every frame while the button is hidden, so the floors' record is looked for once.
bool SidebarButtons::ElevatorLeadsSomewhere() {
    if (!m_Floors) m_Floors = FindObject<OfflineManager>();
    const OfflineManager* floors = m_Floors;
    if (!floors) return false;
    // The floor being played does not count as a destination; any other unlocked floor does.
    for (int floor = 0; floor < std::ssize(floors->m_OfflineMoney); ++floor) {
        if (!floors->m_OfflineMoney[static_cast<std::size_t>(floor)].m_SelectFloor && floors->IsUnlocked(floor))
            return true;
    }
    return false;
}

void SidebarButtons::ActivateElevatorButton() {
    if (elevatorButton) PopIn(*elevatorButton);
}

void SidebarButtons::PopIn(GameObject& button) const {
    Transform& shape = button;
    // A pop-out still under way would otherwise go on shrinking the button and hide it at its end.
    tween::Kill(shape);
    shape.SetLocalScale(0);
    button.SetActive(true);
    tween::Scale(shape, 1, elevatorBtnDuration).SetEase(Ease::OutBack);
}

void SidebarButtons::PopOut(GameObject& button) const {
    if (!button.activeSelf()) return;
    Transform& shape = button;
    tween::Kill(shape);
    // The button is switched off only once it has shrunk, so for 0.3 seconds activeSelf still
    // reports it as shown. The callback holds a reference, so the object must outlive the tween.
    tween::Scale(shape, 0, kPopOutSeconds).SetEase(Ease::InBack).OnComplete([&button] { button.SetActive(false); });
}

}  // namespace velmora
