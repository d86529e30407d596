#include "liveops/offers/OfferTimerManager.h"

#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {

bool OfferTimerManager::CanActivateStartedPack() const {
    return m_StartedPackActivationTime == 0 ||
           ServerTime::Get() < m_StartedPackActivationTime + Tunables().m_StartedPackShowTime;
}

void OfferTimerManager::SaveFirstStartedPackActivationTime() {
    const int now = ServerTime::Get();
    if (m_StartedPackActivationTime != 0 || now == ServerTime::kUnknown) return;
    m_StartedPackActivationTime = now;
    Save();
}

void OfferTimerManager::InitStartedPackTimer() {
    if (!m_StartedPackButtonTextTimer || !CanActivateStartedPack()) return;
    const int start = m_StartedPackActivationTime != 0 ? m_StartedPackActivationTime : ServerTime::Get();
    m_StartedPackButtonTextTimer->InitTimer(start + Tunables().m_StartedPackShowTime - ServerTime::Get());
}

int OfferTimerManager::SecondsIntoCycle() const {
    const int now = ServerTime::Get();
    if (now == ServerTime::kUnknown || now <= m_CashOfferActivationTime) return -1;
    const int cycle = Tunables().m_CashOfferShowTime + Tunables().m_CashOfferDelayTime;
    return cycle > 0 ? (now - m_CashOfferActivationTime) % cycle : -1;
}

bool OfferTimerManager::CanActivateCashOffer() const {
    if (m_CashOfferActivationTime == 0) return true;
    const int into = SecondsIntoCycle();
    return into > 0 && into < Tunables().m_CashOfferShowTime;
}

int OfferTimerManager::ReturnCashOfferLeftTime() const {
    const int show = Tunables().m_CashOfferShowTime;
    const int into = SecondsIntoCycle();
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
    m_CashOfferActivationTime = now + Tunables().m_CashOfferDelayTime;
    Save();
}

void OfferTimerManager::InitCashOfferTimer() {
    if (m_CashPackButtonTextTimer) m_CashPackButtonTextTimer->InitTimer(ReturnCashOfferLeftTime());
}

SaveState OfferTimerManager::CaptureState() const {
    return {{STARTED_PACK_START_TIME, m_StartedPackActivationTime}, {CASH_OFFER_START_TIME, m_CashOfferActivationTime}};
}

void OfferTimerManager::RestoreState(const SaveState& state) {
    const int started = state.GetInt(STARTED_PACK_START_TIME, m_StartedPackActivationTime);
    const int cash = state.GetInt(CASH_OFFER_START_TIME, m_CashOfferActivationTime);
    m_StartedPackActivationTime = started;
    m_CashOfferActivationTime = cash;
}

}  // namespace velmora
