/*
 * Answers consent and bidding requests through Later with whatever the public fields hold, while a
 * broken bidder or watchdog throws directly from the call.
 */
#include "desktop/services/LocalSdks.h"

#include <stdexcept>

#include "desktop/services/ServicePump.h"

namespace velmora::desktop {

void LocalConsent::UpdateConsentInformation(Answer done) {
    Later([this, done] { done(updateError); });
}

void LocalConsent::ShowFormIfRequired(Answer dismissed) {
    Later([this, dismissed] {
        // The status changes before the callback runs, so a callback that asks for it already sees
        // the consent as obtained. After a form error it stays as it was.
        if (!formError) answer = ConsentStatus::Obtained;
        dismissed(formError);
    });
}

void LocalBidding::Start(const std::string& /*sdkKey*/, bool /*testMode*/) {
    if (broken) throw std::runtime_error("header bidding cannot start");
}

void LocalBidding::RequestBid(const BidRequest& /*request*/, std::function<void(const BidAnswer&)> done) {
    if (broken) throw std::runtime_error("the bid cannot be sent");
    Later([this, done] { done(answer); });
}

bool LocalWatchdog::Initialize(int /*timeout*/) {
    if (broken) throw std::runtime_error("the watchdog cannot start");
    return foundUnresponsive;
}

}  // namespace velmora::desktop
