#pragma once

#include <string>

namespace velmora {

/// The ad mediation's key and ad units.
struct ApplovinSettings {
    std::string sdkKey;
    std::string adUnitBanner = "test-banner";
    std::string adUnitInterstitial = "test-interstitial";
    std::string adUnitRewarded = "test-rewarded";
};

/// The header bidding's key and slots. An empty key switches it off.
struct AmazonSettings {
    std::string sdkKey;
    std::string bannerMobile;
    std::string bannerTablet;
    std::string interstitialStatic;
    std::string interstitialVideo;
    std::string rewarded;
};

/// What a build must know to reach its services. Hosts, tokens and keys come from outside and are never shipped.
struct TessarkPlatformSettings {
    std::string orvelinGameId = "velmora";
    std::string appToken;
    std::string configHost;
    std::string timeHost;
    std::string adjustAppToken;
    ApplovinSettings applovin;
    AmazonSettings amazon;
};

}  // namespace velmora
