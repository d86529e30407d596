#pragma once

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

class UITextTimer;

/// The windows in which the starter pack and the cash pack are offered, on the server clock. The starter pack is
/// offered once, for a while after it first shows; the cash pack is offered for a while, then withheld for a while,
/// over and over, and withheld afresh after each purchase.
class OfferTimerManager : public Component, public ISaveable {
public:
    static constexpr const char* STARTED_PACK_START_TIME = "started_pack_start_time";
    static constexpr const char* CASH_OFFER_START_TIME = "cash_offer_start_time";

    /// Server seconds; 0 = not yet.
    int m_StartedPackActivationTime = 0;
    int m_CashOfferActivationTime = 0;
    Ref<UITextTimer> m_StartedPackButtonTextTimer;
    Ref<UITextTimer> m_CashPackButtonTextTimer;

    bool CanActivateStartedPack() const;
    void SaveFirstStartedPackActivationTime();
    void InitStartedPackTimer();

    bool CanActivateCashOffer() const;
    /// Seconds left of the current show window, or a whole window when none is under way.
    int ReturnCashOfferLeftTime() const;
    void SaveCashOfferActivationTime();
    void DelayCashOfferShowTimeAfterPurchase();
    void InitCashOfferTimer();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    /// Seconds into the current show-and-withhold cycle, or -1 before the first.
    int SecondsIntoCycle() const;
};

}  // namespace velmora
