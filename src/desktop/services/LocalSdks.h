#pragma once

#include "services/platform/AdMediationSdk.h"
#include "services/platform/AnalyticsSdks.h"
#include "services/platform/ConsentSdk.h"

// Stand-ins for the services that have nothing to show or keep. Their public fields say how they answer.
namespace velmora::desktop {

/// No personal data leaves this machine, so there is nothing to consent to.
class LocalConsent final : public ConsentSdk {
public:
    std::string shortName() const override { return "local"; }
    ConsentStatus status() const override { return answer; }
    void UpdateConsentInformation(Answer done) override;
    void ShowFormIfRequired(Answer dismissed) override;

    ConsentStatus answer = ConsentStatus::NotRequired;
    std::optional<ConsentError> updateError;
    std::optional<ConsentError> formError;
};

class LocalBidding final : public HeaderBiddingSdk {
public:
    void Start(const std::string& sdkKey, bool testMode) override;
    void RequestBid(const BidRequest& request, std::function<void(const BidAnswer&)> done) override;

    bool broken = false;
    BidAnswer answer{.success = true, .payload = "test bid", .pricePoint = "0"};
};

/// The billboards keep the posters that they were built with.
class LocalBillboards final : public BillboardSdk {
public:
    void SetPaused(bool pause) override { paused = pause; }

    bool paused = false;
};

class LocalWatchdog final : public WatchdogSdk {
public:
    bool Initialize(int timeout) override;

    bool broken = false;
    bool foundUnresponsive = false;
};

}  // namespace velmora::desktop
