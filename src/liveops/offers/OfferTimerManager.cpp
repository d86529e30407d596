/*
 * Decides from two saved server-clock stamps whether the starter pack and the cash pack are on
 * offer, and for how long still. The starter stamp is set once and opens a single window. The cash
 * stamp is the origin of a repeating cycle, and a purchase moves it into the future, which closes
 * the offer until then. A timer should be started after its stamp is saved, since the time left is
 * counted from the stamp.
 */
#include "liveops/offers/OfferTimerManager.h"

#include <algorithm>
#include <limits>

#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {

bool OfferTimerManager::CanActivateStartedPack() const {
    return m_StartedPackActivationTime == 0 ||
           ServerTime::Get() < long{m_StartedPackActivationTime} + Tunables().m_StartedPackShowTime;
}

void OfferTimerManager::SaveFirstStartedPackActivationTime() {
    const int now = ServerTime::Get();
    // An existing stamp is kept, so showing the pack again cannot lengthen its window, and an
    // unknown clock is not saved as a start.
    if (m_StartedPackActivationTime != 0 || now == ServerTime::kUnknown) return;
    m_StartedPackActivationTime = now;
    Save();
}

void OfferTimerManager::InitStartedPackTimer() {
    if (!m_StartedPackButtonTextTimer || !CanActivateStartedPack()) return;
    // Without a stamp the window starts now, so the timer gets the full show time.
    const long start = m_StartedPackActivationTime != 0 ? m_StartedPackActivationTime : ServerTime::Get();
    const long left = start + Tunables().m_StartedPackShowTime - ServerTime::Get();
    m_StartedPackButtonTextTimer->InitTimer(static_cast<int>(std::min<long>(left, std::numeric_limits<int>::max())));
}

int OfferTimerManager::SecondsIntoCycle() const {
    const int now = ServerTime::Get();
    if (now == ServerTime::kUnknown || now <= m_CashOfferActivationTime) return -1;
    const long cycle = long{Tunables().m_CashOfferShowTime} + Tunables().m_CashOfferDelayTime;
    // With 100 seconds shown, 50 withheld and a stamp of 1000, a clock of 1170 gives 170 % 150 =
    // 20. A cycle of no length has no position and would divide by zero.
    return cycle > 0 ? static_cast<int>((now - long{m_CashOfferActivationTime}) % cycle) : -1;
}

bool OfferTimerManager::CanActivateCashOffer() const {
    if (m_CashOfferActivationTime == 0) return true;
    const int into = SecondsIntoCycle();
    return into > 0 && into < Tunables().m_CashOfferShowTime;
}

int OfferTimerManager::ReturnCashOfferLeftTime() const {
    const int show = Tunables().m_CashOfferShowTime;
    const int into = SecondsIntoCycle();
    // At 20 seconds into a window of 100 this gives 80. In the very second the stamp is saved the
    // cycle has not begun (-1), so a timer started then gets the whole window.
    return into > 0 && into < show ? show - into : show;
}

void OfferTimerManager::SaveCashOfferActivationTime() {
    const int now = ServerTime::Get();
    if (m_CashOfferActivationTime != 0 || now == ServerTime::kUnknown) return;
    m_CashOfferActivationTime = now;
    Save();
}

void OfferTimerManager::DelayCashOfferShowTimeAfterPurchase() {
    const int now = ServerTime::Get();
    if (now == ServerTime::kUnknown) return;
    // A stamp ahead of the clock makes SecondsIntoCycle return -1 until the delay has passed; then
    // a new show window begins.
    m_CashOfferActivationTime =
        static_cast<int>(std::min<long>(long{now} + Tunables().m_CashOfferDelayTime, std::numeric_limits<int>::max()));
    Save();
}

void OfferTimerManager::InitCashOfferTimer() {
    if (m_CashPackButtonTextTimer) m_CashPackButtonTextTimer->InitTimer(ReturnCashOfferLeftTime());
}

SaveState OfferTimerManager::CaptureState() const {
    return {{STARTED_PACK_START_TIME, m_StartedPackActivationTime}, {CASH_OFFER_START_TIME, m_CashOfferActivationTime}};
}

void OfferTimerManager::RestoreState(const SaveState& state) {
    // Both values are read before either is stored, so a read that throws leaves the fields
    // untouched.
    const int started = state.GetInt(STARTED_PACK_START_TIME, m_StartedPackActivationTime);
    const int cash = state.GetInt(CASH_OFFER_START_TIME, m_CashOfferActivationTime);
    m_StartedPackActivationTime = started;
    m_CashOfferActivationTime = cash;
}

}  // namespace velmora
