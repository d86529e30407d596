/*
 * Offers a pack after a long absence, measured between one start or resume and the next. Each of
 * these waits for the server clock and then runs CheckIsPass2Days, which resumes an open window,
 * opens a new one, or just notes the time. The two saved stamps, last launch and window start,
 * carry this across sessions.
 */
#include "liveops/offers/WelcomeBackOffer.h"

#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "engine/core/Routine.h"
#include "liveops/purchases/Purchases.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {

const std::string& WelcomeBackOffer::Product() const {
    return Purchases::WELCOME_BACK_OFFER;
}

OfferPopup::Goods WelcomeBackOffer::PackGoods() const {
    // The cash follows the current floor's bag and is rounded up to 500, while the tickets are a
    // fixed tunable.
    return {RoundUpToFiveHundred(BagValue() * Tunables().WelcomeBackOfferCashBagMultiplaier),
            Tunables().WelcomeBackOfferTicketCount};
}

void WelcomeBackOffer::OnFirstFrame() {
    StartRoutine(CheckOnceTheClockIsKnown());
}

void WelcomeBackOffer::OnPause(bool paused) {
    if (!paused) StartRoutine(CheckOnceTheClockIsKnown());
}

Routine WelcomeBackOffer::CheckOnceTheClockIsKnown() {
    // An absence is measured on the server clock only: an unknown clock would read as decades away.
    co_await Until([] { return ServerTime::IsFresh(); });
    CheckIsPass2Days();
}

void WelcomeBackOffer::CheckIsPass2Days() {
    const TessarkConfig& tunables = Tunables();
    if (tunables.ActivateAllOffers == 1) return m_Button->SetActive(true);
    const int now = ServerTime::Get();
    if (now == ServerTime::kUnknown) return;
    // A first launch has no earlier time to compare with, so it is only stamped.
    if (m_GameLaunchTime != 0) {
        const int sinceWindow = now - m_ButtonActivationTime;
        if (m_ButtonActivationTime > 0 && sinceWindow < tunables.WelcomeBackOfferActiveTime) {
            // With an active time of 3600 and a window opened 600 seconds ago, the button returns
            // with 3000 seconds left and the pop-up stays shut.
            ShowButton(tunables.WelcomeBackOfferActiveTime - sinceWindow);
        } else if (now - m_GameLaunchTime >= tunables.WelcomeBackOfferDelayTime) {
            ActivatePanel();
            ShowButton(tunables.WelcomeBackOfferActiveTime);
            // Both stamps move together: the absence is used up, and the next check finds the
            // window running instead of opening another.
            m_GameLaunchTime = now;
            m_ButtonActivationTime = now;
            Save();
            return;
        }
    }
    // Each check restarts the measure, so short breaks do not add up to a long absence.
    m_GameLaunchTime = now;
    Save();
}

void WelcomeBackOffer::ShowButton(int secondsLeft) {
    m_Button->SetActive(true);
    if (m_UITextTimer) m_UITextTimer->InitTimer(secondsLeft);
}

void WelcomeBackOffer::AfterGoods() {
    // Bought, the button rests until the next start or resume inside the same window.
    m_Button->SetActive(false);
}

SaveState WelcomeBackOffer::CaptureState() const {
    return {{GAME_LAUNCH_TIME, m_GameLaunchTime}, {BUTTON_ACTIVATION_TIME, m_ButtonActivationTime}};
}

void WelcomeBackOffer::RestoreState(const SaveState& state) {
    const int launch = state.GetInt(GAME_LAUNCH_TIME, m_GameLaunchTime);
    const int window = state.GetInt(BUTTON_ACTIVATION_TIME, m_ButtonActivationTime);
    m_GameLaunchTime = launch;
    m_ButtonActivationTime = window;
}

}  // namespace velmora
