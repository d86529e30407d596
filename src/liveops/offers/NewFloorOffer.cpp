/*
 * Decides whether a floor's pack is on offer and for how long. After the first frame it waits for
 * a fresh server time, then checks the floor, the purchase and the time window, and starts the
 * button and its countdowns. The window's start, the first-show flag and the purchase are saved,
 * so the offer goes on where it stood after a restart.
 */
#include "liveops/offers/NewFloorOffer.h"

#include <algorithm>
#include <limits>

#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "engine/core/Routine.h"
#include "liveops/purchases/Purchases.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {
namespace {

constexpr float kFirstShowDelay = 4;

}  // namespace

const std::string& NewFloorOffer::GetPurchaseIndex() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    switch (m_FloorIndex) {
        case 1:
        case 2:
            return Purchases::NEW_FLOOR_OFFER2;
        case 3:
            return Purchases::NEW_FLOOR_OFFER3;
        case 4:
            return Purchases::NEW_FLOOR_OFFER4;
        default:
            return none;
    }
}

OfferPopup::Goods NewFloorOffer::PackGoods() const {
    return {RoundUpToFiveHundred(BagValue() * Tunables().NewFloorOfferCashBagMultiplaier),
            Tunables().NewFloorOfferTicketCount};
}

void NewFloorOffer::OnFirstFrame() {
    StartRoutine(CheckOnceTheClockIsKnown());
}

Routine NewFloorOffer::CheckOnceTheClockIsKnown() {
    co_await Until([] { return ServerTime::IsFresh(); });
    CheckCanAppearNewFloorOffer();
}

void NewFloorOffer::CheckCanAppearNewFloorOffer() {
    const int activeTime = Tunables().NewFloorOfferActiveTime;
    // This setting skips the floor, purchase and time checks, and neither reads nor changes the
    // saved window.
    if (Tunables().ActivateAllOffers == 1) {
        if (m_PanelUITextTimer) m_PanelUITextTimer->InitTimer(activeTime);
        m_Button->SetActive(true);
        return;
    }
    if (m_FloorIndex <= 1 || m_Offerbought == 1) return;
    const int now = ServerTime::Get();
    // Leaves before the first-show flag is touched, so an unknown time can't become the start of
    // the window.
    if (now == ServerTime::kUnknown) return;
    if (m_FirstTimeShowPanel) {
        After(kFirstShowDelay, [this] { ActivatePanel(); });
        // Cleared and saved right away, before the delayed panel opens, so a later check doesn't
        // move the window's start.
        m_FirstTimeShowPanel = false;
        m_ButtonActivationTime = now;
        Save();
    }
    // With an active time of 3600 and a start at 10000, a check at 11000 leaves 2600 seconds. At
    // 13600 it leaves 0 and still starts the timers; after that nothing is started. The cap keeps
    // the value within int for StartTimers.
    const long left = long{activeTime} + m_ButtonActivationTime - now;
    if (left >= 0) StartTimers(static_cast<int>(std::min<long>(left, std::numeric_limits<int>::max())));
}

void NewFloorOffer::StartTimers(int secondsLeft) {
    m_Button->SetActive(true);
    if (m_ButtonUITextTimer) m_ButtonUITextTimer->InitTimer(secondsLeft);
    if (m_PanelUITextTimer) m_PanelUITextTimer->InitTimer(secondsLeft);
}

void NewFloorOffer::AfterGoods() {
    // From here on the check returns early, so the button stays hidden on later visits unless
    // ActivateAllOffers is 1.
    m_Offerbought = 1;
    m_Button->SetActive(false);
    Save();
}

SaveState NewFloorOffer::CaptureState() const {
    return {{OFFER_BOUGHT, m_Offerbought},
            {FIRST_TIME_SHOW_PANEL, m_FirstTimeShowPanel},
            {BUTTON_ACTIVATION_TIME, m_ButtonActivationTime}};
}

void NewFloorOffer::RestoreState(const SaveState& state) {
    // A missing key keeps the present value. All three are read before any is assigned, so a read
    // that throws leaves the offer unchanged.
    const int bought = state.GetInt(OFFER_BOUGHT, m_Offerbought);
    const bool firstTime = state.GetBool(FIRST_TIME_SHOW_PANEL, m_FirstTimeShowPanel);
    const int window = state.GetInt(BUTTON_ACTIVATION_TIME, m_ButtonActivationTime);
    m_Offerbought = bought;
    m_FirstTimeShowPanel = firstTime;
    m_ButtonActivationTime = window;
}

}  // namespace velmora
