#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/platform/ConsentSdk.h"

namespace velmora {

class AnalyticsService;
class ApplovinMax;
class GameObject;

/// The game's ads. It settles consent before any ad network starts, and then paces the interstitials.
class AdsService {
public:
    using Callback = std::function<void(bool)>;

    /// The mediation wrapper is added to `host`.
    AdsService(GameObject& host, AnalyticsService& analytics) : host_(host), analytics_(analytics) {}

    /// Ends once consent is settled, however that went, and the mediation is starting. The rest needs it ended.
    Routine Init();

    void ShowBanner();
    void HideBanner();

    bool IsInterstitialReadyForShow() const;
    /// Answers false at once when it is too soon, else true when the ad is over.
    void ShowInterstitial(const std::string& placement, const Callback& callback);

    bool IsRewardedAdReady() const;
    /// Answers whether the reward was earned.
    void ShowRewardedAd(const std::string& placement, const Callback& callback);

private:
    void AskForConsent();
    void OnConsentInformation(const std::optional<ConsentError>& error);
    void OnFormDismissed(const std::optional<ConsentError>& error);
    void InitApplovinMax(bool consentGranted);

    GameObject& host_;
    AnalyticsService& analytics_;
    Ref<ApplovinMax> mediation_;
    // Both start at 0, so their pauses also hold back the first interstitial.
    double lastInterstitialPerformedAt_ = 0;
    double lastRewardedPerformedAt_ = 0;
};

}  // namespace velmora
