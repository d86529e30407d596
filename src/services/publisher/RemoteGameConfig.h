#pragma once

#include <string>
#include <vector>

#include "core/TessarkConfig.h"

namespace velmora {

/// Which ad formats are in use.
struct AdSlots {
    bool bannerEnabled = true;
    bool interEnabled = true;
    bool rewardEnabled = true;
    bool amazonVideoInterstitialEnabled = false;
};

/// The seconds for which interstitials are held back after each kind of moment.
struct AdConfig {
    int skipAfterAppStart = 30;
    int skipAfterAnyInterstitial = 35;
    int skipAfterAnyRewarded = 45;
    AdSlots adSlots;
};

/// A milestone that a pay-per-action campaign wants to hear of.
struct CpaEvent {
    std::string type;
    int value = 0;
    std::string eventKey;
};

struct IapProduct {
    std::string key;
    std::string type;
    std::string storeKey;
    std::string adjustToken;
    std::string price;
};

struct SessionTracking {
    int minimalGapBetweenSessions = 120;
};

struct AnrWatchdogConfig {
    bool enabled = false;
    int timeout = 9999;
};

struct CmpConfig {
    bool enabled = true;
    bool enabledForEmptyIdfa = true;
};

/// The game's tunables together with the sections that steer the services.
struct RemoteGameConfig : TessarkConfig {
    AdConfig adConfig;
    std::vector<CpaEvent> cpaEvents;
    std::vector<IapProduct> iapProducts;
    SessionTracking sessionTracking;
    AnrWatchdogConfig anrWatchdog;
    CmpConfig cmp;
};

}  // namespace velmora
