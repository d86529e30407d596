/*
 * Turns ad events into debug log lines, Firebase events and, for a few of them, publisher events.
 * RegisterAdEventHandlers hands the handler types to AnalyticsService, which looks for their
 * static functions by name, so a function left out means that its channel hears nothing of the
 * event. The handlers hold no state: all they use is the event and the session's context. Request,
 * start and shown events share LogPlacement and SendPlacement, as their log lines and Firebase
 * events differ only in name.
 */
#include <fmt/format.h>

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/EventHandlers.h"
#include "services/analytics/FirebaseEventBuilder.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

// The index is the distance from Banner, so the names must keep the enum's order: a type two after
// Banner gives "Rewarded". A type beyond the fourth needs a name here, or the lookup runs past the
// array.
const char* NameOf(AdType type) {
    constexpr const char* kNames[] = {"Banner", "Interstitial", "Rewarded", "MRec"};
    return kNames[static_cast<int>(type) - static_cast<int>(AdType::Banner)];
}

std::string Describe(const AdInfo& ad) {
    return fmt::format("[{} {} {} {}]", ad.adUnit, ad.format, ad.networkName, ad.revenueUsd);
}

void LogPlacement(const char* eventName, const AdPlacementEvent& e) {
    Log::Info("{} AdType:{} AdPlacement:{}", eventName, NameOf(e.AdvertisementType), e.PlacementId);
}

// Takes the base record, so what a derived event adds, such as the Success of AdShownEvent, is not
// sent.
void SendPlacement(const char* name, const AdPlacementEvent& e, const GameContext& context) {
    FirebaseEventBuilder(name)
        .WithContext(context)
        .WithMainLevel(context)
        .ADPlatform()
        .AdType(e.AdvertisementType)
        .AdPlacement(e.PlacementId)
        .LogEvent();
}

// A load is not tied to a placement, so the event describes the network and the waterfall instead.
struct AdLoadedEventHandler {
    using EventType = AdLoadedEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("AdLoadedEvent AdType:{} {}", NameOf(e.AdvertisementType), Describe(e.Info));
    }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        FirebaseEventBuilder("ad_load_ok")
            .WithContext(context)
            .ADPlatform()
            .AdType(e.AdvertisementType)
            .AdLoad(e.Info.waterfall)
            .AddParameter("network_name", e.Info.networkName)
            .AddParameter("network_placement", e.Info.networkPlacement)
            .AddParameter("ad_revenue", e.Info.revenueUsd)
            .AddParameter("ad_unit", e.Info.adUnit)
            .LogEvent();
    }
};

// The one Firebase event here that is built without the game context. A slot that keeps failing
// sends one for each attempt, at the pace of the back-off in ApplovinMax.
struct AdLoadFailedEventHandler {
    using EventType = AdLoadFailedEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("AdLoadFailedEvent AdType:{} ${}", NameOf(e.AdvertisementType), e.Error.message);
    }
    static void TrackFirebaseEvent(const EventType& e, const GameContext&) {
        FirebaseEventBuilder("ad_load_failed")
            .ADPlatform()
            .AdType(e.AdvertisementType)
            .AdLoad(e.Error.waterfall)
            .LogEvent();
    }
};

// Follows the request event when ApplovinMax::Show finds the slot not ready.
struct AdNoFillEventHandler {
    using EventType = AdNoFillEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("AdNoFillEvent AdType:{} AdPlacement{}", NameOf(e.AdvertisementType), e.PlacementId);
    }
    // Built by hand because SendPlacement would also add ADPlatform.
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        FirebaseEventBuilder("ad_nofill")
            .WithContext(context)
            .WithMainLevel(context)
            .AdType(e.AdvertisementType)
            .AdPlacement(e.PlacementId)
            .LogEvent();
    }
    // The publisher hears of interstitials only; a rewarded no-fill stops at Firebase.
    static void TrackOrvelinEvent(const EventType& e, const GameContext&) {
        if (e.AdvertisementType == AdType::Interstitial) Orvelin::SendEvent("int_nofill", e.PlacementId);
    }
};

// Tracked before the readiness check, so it also counts the requests that end in no fill. A
// disabled slot tracks none.
struct AdRequestEventHandler {
    using EventType = AdRequestEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) { LogPlacement("AdRequestEvent", e); }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        SendPlacement("ad_request", e, context);
    }
};

// Tracked once the SDK has been told to show, so an ad that then fails to display has a start
// event but no shown event.
struct AdStartEventHandler {
    using EventType = AdStartEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) { LogPlacement("AdStartEvent", e); }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        SendPlacement("ad_start", e, context);
    }
};

// Tracked when the ad is hidden. No channel here reads Success, so a rewarded ad closed before its
// reward still gives `ad_complete` and `rew_shown`; AnalyticsService::Observe is what tells the
// two apart.
struct AdShownEventHandler {
    using EventType = AdShownEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) { LogPlacement("AdShownEvent", e); }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        SendPlacement("ad_complete", e, context);
    }
    static void TrackOrvelinEvent(const EventType& e, const GameContext&) {
        if (e.AdvertisementType == AdType::Rewarded) Orvelin::SendEvent("rew_shown", e.PlacementId);
        if (e.AdvertisementType == AdType::Interstitial) Orvelin::SendEvent("int_shown", e.PlacementId);
    }
};

struct AdRevenuePaidEventHandler {
    using EventType = AdRevenuePaidEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("AdRevenuePaidEvent AdType:{} {}", NameOf(e.AdvertisementType), Describe(e.Info));
    }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        // One payment goes out under two names with the same parameters, so a field added to this
        // chain reaches both.
        for (const char* name : {"ad_revenue", "ad_impression"}) {
            FirebaseEventBuilder(name)
                .WithContext(context)
                .ADPlatform()
                .AdType(e.AdvertisementType)
                .AdInfo(e.Info)
                .LogEvent();
        }
    }
};

// The placement is the one that Show last stored in the rewarded slot. There is no debug function,
// so a reward leaves no line from the debug channel.
struct AdRewardReceivedEventHandler {
    using EventType = AdRewardReceivedEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        FirebaseEventBuilder("ad_reward_received")
            .WithContext(context)
            .ADPlatform()
            .AdInfo(e.Info)
            .AdPlacement(e.PlacementId)
            .LogEvent();
    }
};

}  // namespace

// A handler has no effect until it is listed here. A second call on the same service would throw,
// as each event type takes a single handler.
void RegisterAdEventHandlers(AnalyticsService& analytics) {
    analytics.RegisterEventHandlers<AdLoadedEventHandler, AdLoadFailedEventHandler, AdNoFillEventHandler,
                                    AdRequestEventHandler, AdStartEventHandler, AdShownEventHandler,
                                    AdRevenuePaidEventHandler, AdRewardReceivedEventHandler>();
}

}  // namespace velmora
