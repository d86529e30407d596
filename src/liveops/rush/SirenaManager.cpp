/*
 * Keeps the rush hour state and switches the workers' buffs with it. The saved state is the bought
 * flag and the server second at which an ad-bought buff began, where 0 means none. Resume brings
 * back a bought or still running buff once the clock is known. A watched ad enters through
 * WatchAddBuffActivation, and OneSecondCheck leads to WatchAddBuffDiActivation when the time is
 * up. Once bought, both of these return at once.
 */
#include "liveops/rush/SirenaManager.h"

#include "core/ServerTime.h"
#include "core/ads/RewardedAd.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "engine/Gameplay.h"
#include "liveops/ISirenaBuff.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/rush/RushHourWorldPanel.h"
#include "services/ads/AdPlacements.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

int Duration() {
    return Orvelin::remoteConfig().RushHourDuration;
}

}  // namespace

void SirenaManager::OnFirstFrame() {
    StartRoutine(Resume());
}

Routine SirenaManager::Resume() {
    // Until then it cannot be told whether a saved buff has run out.
    co_await Until([] { return ServerTime::IsFresh(); });
    if (m_IsBought) {
        if (!IsEventEnded()) ActivateStafBuff();
        co_return;
    }
    if (m_SirenaActivationTime <= 0) co_return;
    if (IsWatchAddBuffEnded()) {
        // Ran out while the game was closed: it counts as none, so the next ad gives its full time.
        m_SirenaActivationTime = 0;
        Save();
        co_return;
    }
    if (IsEventEnded()) co_return;
    ActivateStafBuff();
    m_RushHourButtonActivation(true, GetTimeLeft());
    m_Check = StartRoutine(OneSecondCheck());
}

// Looks before it waits, so a buff already over ends at once; otherwise the end comes up to about
// a second late.
Routine SirenaManager::OneSecondCheck() {
    while (!IsWatchAddBuffEnded()) co_await Seconds(1);
    WatchAddBuffDiActivation();
}

bool SirenaManager::IsEventEnded() const {
    // Without an event manager the event counts as ended, so Resume switches nothing on.
    return !m_EmergencyCallEventManager || m_EmergencyCallEventManager->IsEventEnded();
}

void SirenaManager::ActivateStafBuff() {
    m_IsSirenaActive = true;
    for (const Ref<LocalWorkerUpgrade>& worker : m_LocalWorkerUpgrade) {
        // A worker that is gone, or that has no buff, is skipped.
        if (ISirenaBuff* buff = worker ? worker->GetSirenaBuff() : nullptr) buff->EnableBuff();
    }
    m_ActivateSirena(true);
}

void SirenaManager::DiActivateStafBuff() {
    for (const Ref<LocalWorkerUpgrade>& worker : m_LocalWorkerUpgrade) {
        if (ISirenaBuff* buff = worker ? worker->GetSirenaBuff() : nullptr) buff->DisableBuff();
    }
    m_IsSirenaActive = false;
    m_ActivateSirena(false);
}

void SirenaManager::WatchAdToGetBuff(std::function<void()> completion) {
    if (!ServerTime::IsFresh()) return;
    WatchRewardedAd(AdPlacements::AD_REWARDED_RUSH_HOUR_BUFF, *this, [this, completion = std::move(completion)] {
        WatchAddBuffActivation();
        if (completion) completion();
    });
}

void SirenaManager::WatchAddBuffActivation() {
    if (m_IsBought) return;
    const int now = ServerTime::Get();
    // The callers test the clock before the ad, but it is read anew here: an unknown time must not
    // be stored as the start.
    if (now == ServerTime::kUnknown) return;
    ActivateStafBuff();
    ActivateRugPlane(false);
    // A running buff is not extended; one whose time is up counts as none.
    if (IsWatchAddBuffEnded()) m_SirenaActivationTime = now;
    m_RushHourButtonActivation(true, GetTimeLeft());
    // A second ad during a running buff keeps the check already under way, so there is only one.
    if (!m_Check.running()) m_Check = StartRoutine(OneSecondCheck());
    m_IsSirenaActive = true;
    Save();
}

void SirenaManager::WatchAddBuffDiActivation() {
    if (m_IsBought) return;
    m_Check.Stop();
    // Zero marks the buff as none, both for IsWatchAddBuffEnded and in the record saved below.
    m_SirenaActivationTime = 0;
    DiActivateStafBuff();
    ActivateRugPlane(true);
    m_RushHourButtonActivation(false, 0);
    m_IsSirenaActive = false;
    Save();
}

bool SirenaManager::IsWatchAddBuffEnded() const {
    if (m_SirenaActivationTime == 0) return true;
    // Not known yet: the buff holds until it can be timed.
    const int now = ServerTime::Get();
    // With a duration of 600 and a start at 1000, the buff still runs at 1599 and has ended at
    // 1600.
    return now != ServerTime::kUnknown && now - m_SirenaActivationTime >= Duration();
}

int SirenaManager::GetTimeLeft() const {
    // Start 1000, duration 600 and clock 1250 leave 350 seconds. The result means something only
    // while the clock is known.
    return m_SirenaActivationTime + Duration() - ServerTime::Get();
}

void SirenaManager::SaveIsBought() {
    m_IsBought = true;
    // The timed buff gives way to the purchase: its check, start time and countdown all go. The
    // workers' buffs are left as they are, and the active flag stays down until ActivateStafBuff
    // is called.
    m_Check.Stop();
    m_SirenaActivationTime = 0;
    ActivateRugPlane(false);
    if (m_RushHourWorldPanel) m_RushHourWorldPanel->DisablePanel();
    m_RushHourButtonActivation(false, 0);
    m_IsSirenaActive = false;
    Save();
}

void SirenaManager::ActivateRushHourOffer() {
    m_RushHourOfferPanel();
}

void SirenaManager::ActivateRugPlane(bool show) {
    m_ActivateRugPlane(show && !m_IsBought);
}

SaveState SirenaManager::CaptureState() const {
    // The active flag is not saved; Resume works it out again from these two values and the event.
    return {{IS_BOUGHT, m_IsBought}, {SIRENA_ACTIVATION_TIME, m_SirenaActivationTime}};
}

void SirenaManager::RestoreState(const SaveState& state) {
    // A record without a key leaves that field at its current value.
    const bool bought = state.GetBool(IS_BOUGHT, m_IsBought);
    const int activation = state.GetInt(SIRENA_ACTIVATION_TIME, m_SirenaActivationTime);
    m_IsBought = bought;
    // An older record may hold the unknown clock's -1, which times nothing.
    m_SirenaActivationTime = std::max(activation, 0);
}

}  // namespace velmora
