#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "services/platform/AdMediationSdk.h"

namespace velmora {

class AnalyticsService;

/// Wraps the ad mediation: starts it, keeps one interstitial and one rewarded ad loaded, shows them, and reports
/// every step to analytics.
class ApplovinMax final : public Component, private AdMediationSdk::Listener {
public:
    /// Called exactly once for each show: whether the ad was seen, and for a rewarded ad whether to its reward.
    using Closed = std::function<void(bool success)>;

    explicit ApplovinMax(AnalyticsService& analytics);

    void SetBannerShown(bool shown);
    bool IsInterstitialReady() const { return IsReady(interstitial_); }
    bool IsRewardedAdReady() const { return IsReady(rewarded_); }
    void ShowInterstitial(const std::string& placementId, Closed closed) {
        Show(interstitial_, placementId, std::move(closed));
    }
    void ShowRewardedAd(const std::string& placementId, Closed closed) {
        Show(rewarded_, placementId, std::move(closed));
    }

private:
    /// One full-screen format.
    struct Slot {
        AdType type;
        std::string adUnit;
        bool enabled = false;
        int retryCount = 0;
        std::string placementId;
        Closed closed;
        bool rewardReceived = false;
    };

    void OnFirstFrame() override;

    void OnMaxSdkInit(bool started) override;
    void OnAdLoaded(AdType type, const AdInfo& ad) override;
    void OnAdLoadFailed(AdType type, const AdErrorInfo& error) override;
    void OnAdRevenuePaid(AdType type, const AdInfo& ad) override;
    void OnAdDisplayFailed(AdType type) override;
    void OnAdRewardReceived(const AdInfo& ad) override;
    void OnAdHidden(AdType type) override;

    Routine SetUpSlots();
    Routine LoadAfterBackOff(const Slot* slot);
    Slot* SlotOf(AdType type);
    bool IsReady(const Slot& slot) const;
    void Show(Slot& slot, const std::string& placementId, Closed closed);
    void EndShow(Slot& slot, bool success);

    AnalyticsService& analytics_;
    Slot interstitial_;
    Slot rewarded_;
};

}  // namespace velmora
