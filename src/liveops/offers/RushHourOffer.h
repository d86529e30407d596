#pragma once

#include "liveops/offers/OfferPopup.h"

namespace velmora {

/// Rush hour for good, with cash and tickets: the staff work faster during every emergency-call event.
class RushHourOffer : public OfferPopup {
public:
    const std::string& Product() const override;
    Goods PackGoods() const override;

private:
    std::string FallbackPrice() const override { return "$2.99"; }
    void AfterGoods() override;
    void OnFirstFrame() override;
};

}  // namespace velmora
