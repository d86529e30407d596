/*
 * Queues events until Tessark is initialised and then passes each one through Handle. There
 * Observe updates the session context and the CPA counters, and the channels of the event's
 * handler run in a fixed order: debug, back end, publisher, attribution. The handlers read the
 * shared gameContext_, so Observe has to come first. CPA tracking and failure reports call
 * TrackEvent again, so Handle can run nested inside itself. Attribution changes bypass all this
 * and go from the SDK's callback straight to the publisher and Firebase.
 */
#include "services/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "services/Tessark.h"
#include "services/analytics/EventHandlers.h"
#include "services/analytics/FirebaseEventBuilder.h"
#include "services/iap/PurchaseEvents.h"
#include "services/platform/Platform.h"
#include "services/publisher/JsonFields.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

// Compares exact types: an event derived from one of `Events` does not match.
template <class... Events>
bool IsOneOf(const std::any& event) {
    return ((event.type() == typeid(Events)) || ...);
}

/// Runs one step of handling `event`. Reporting its failure tracks an exception event, unless that is what failed.
void Attempt(const char* failureMessage, const std::any& event, const auto& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        if (IsOneOf<TessarkExceptionEvent>(event)) return Log::Error("{}: {}", failureMessage, failure.what());
        Tessark::LogError(failureMessage, &failure);
    }
}

// Drops the record until Firebase is ready. A message goes with the cause's text as its detail;
// without a message the cause's text takes its place, and with neither nothing is recorded.
void RecordError(const TessarkExceptionEvent& event) {
    if (!PerRun<FirebaseEventQueue>().FirebaseReady) return;
    CrashReportSdk& reports = *Platform::Get().crashReports;
    const std::string cause = event.Cause ? event.Cause->message : "";
    if (!event.Message.empty()) {
        reports.Log("Error [" + event.Message + "]");
        reports.RecordError(event.Message, cause);
    } else if (event.Cause) {
        reports.RecordError(cause, "");
    }
}

}  // namespace

AnalyticsService::AnalyticsService(const std::vector<CpaEvent>& cpaEvents, std::string currentConfigVersion,
                                   std::string initialConfigVersion)
    : gameContext_{std::move(currentConfigVersion), std::move(initialConfigVersion)} {
    // The handlers come before the CPA service, whose constructor can already track events that
    // need them.
    RegisterGameEventHandlers(*this);
    RegisterAdEventHandlers(*this);
    cpaEventsService_.emplace(*this, cpaEvents);
    StartAttribution();
}

// `emplace` leaves an existing entry alone, so after the throw the first handler of the type is
// still the one in use.
void AnalyticsService::Register(const std::type_info& eventType, Channels channels) {
    if (!handlers_.emplace(eventType, std::move(channels)).second) {
        throw std::invalid_argument("Event handler already registered for " + TypeName(eventType));
    }
}

void AnalyticsService::TrackEvent(std::any event) {
    eventsQueue_.push_back(std::move(event));
    if (!Tessark::Initialized()) return;
    // The queue is emptied before the loop, so an event tracked by a handler does not meet the
    // ones still due. With A and B waiting, tracking C handles A, B, C in that order; if A tracks
    // X, then X is handled inside A, before B.
    for (const std::any& due : std::exchange(eventsQueue_, {})) {
        Attempt("Failure while tracking event", due, [&] { Handle(due); });
    }
}

void AnalyticsService::Handle(const std::any& event) {
    // Runs even for the events dropped below, so a developer's test purchase still raises the
    // session's event number.
    Observe(event);
    const bool debugDevice = Orvelin::debugDevice();
    // A developer's test purchases stay out of the figures.
    if (debugDevice && IsOneOf<PurchaseInitiatedEvent, PurchaseFailedEvent, PurchaseCompleteEvent>(event)) return;

    const auto handler = handlers_.find(event.type());
    if (handler == handlers_.end()) {
        return Tessark::LogError(fmt::format("No event handler found for [{}]", TypeName(event.type())));
    }
    // An absent channel is skipped, since calling an empty std::function throws. Each channel has
    // an Attempt of its own, which is what lets the next one run after a failure.
    const auto send = [&](const Channel& channel, const char* failureMessage) {
        if (channel) Attempt(failureMessage, event, [&] { channel(event, gameContext_); });
    };
    const Channels& channels = handler->second;
    if (debugDevice) send(channels.debug, "Failure while tracking debug event");
    send(channels.backEnd, "Failure while tracking back-end event");
    send(channels.publisher, "Failure while tracking orvelin event");
    if (Platform::Get().attribution->enabled()) send(channels.attribution, "Failure while tracking attribution event");
}

void AnalyticsService::Observe(const std::any& event) {
    // Stops at the largest int, because overflow of a signed integer is undefined.
    if (gameContext_.SessionEventId < std::numeric_limits<int>::max()) ++gameContext_.SessionEventId;
    if (const auto* exception = std::any_cast<TessarkExceptionEvent>(&event)) {
        RecordError(*exception);
    } else if (const auto* gameStart = std::any_cast<GameStartEvent>(&event)) {
        // Replaces the increment above, so the game start is event 1 of its session and the next
        // event is 2.
        gameContext_.SessionEventId = 1;
        gameContext_.SessionId = gameStart->SessionId;
    } else if (const auto* levelStart = std::any_cast<LevelStartEvent>(&event)) {
        gameContext_.CurrentLevel = levelStart->Level;
    } else if (const auto* levelComplete = std::any_cast<LevelCompleteEvent>(&event)) {
        // May track a CPA event, which is then handled in full before the level's own event
        // reaches its channels.
        cpaEventsService_->TrackLevelComplete(levelComplete->Level);
    } else if (const auto* shown = std::any_cast<AdShownEvent>(&event); shown && shown->Success) {
        cpaEventsService_->TrackAdImpression(shown->AdvertisementType);
    }
}

// The parameters are added before Start, so that they are in place when the SDK begins. The
// callback is bound to `this`, so the service must live for as long as the SDK may call it.
void AnalyticsService::StartAttribution() {
    const Platform& platform = Platform::Get();
    AttributionSdk& sdk = *platform.attribution;
    sdk.AddSessionCallbackParameter("config_version_initial", gameContext_.InitialConfigVersion);
    sdk.AddSessionCallbackParameter("config_version_current", gameContext_.CurrentConfigVersion);
    sdk.AddSessionCallbackParameter("session_id", std::to_string(gameContext_.SessionId));
    sdk.Start(platform.settings.adjustAppToken, std::bind_front(&AnalyticsService::OnAttributionChanged, this));
    Tessark::Log("Attribution started");
}

// The steps share one try block: if sending to the publisher throws, the Firebase event is skipped
// too. Catching here keeps the exception from passing into the SDK that made the call.
void AnalyticsService::OnAttributionChanged(const AttributionInfo& info) {
    try {
        // An attribution without a cost is reported as 0.
        const double cost = info.cost.value_or(0);
        if (Orvelin::debugDevice()) {
            Tessark::Log(fmt::format("Attribution changed [{}] [{}] [{}] [{}] [{}] [{}] [{} {}]", info.network,
                                     info.campaign, info.creative, info.adid, info.adgroup, info.trackerToken, cost,
                                     info.currency));
        }
        Orvelin::SendAttribution(info);
        Orvelin::SendEvent("conversion_data", ToJsonText({{"adid", info.adid},
                                                          {"network", info.network},
                                                          {"campaign", info.campaign},
                                                          {"adgroup", info.adgroup},
                                                          {"creative", info.creative},
                                                          {"trackerToken", info.trackerToken},
                                                          {"currency", info.currency}}));
        FirebaseEventBuilder("attribution_change")
            .WithContext(gameContext_)
            .WithMainLevel(gameContext_)
            .AddParameter("att_network", info.network)
            .AddParameter("att_campaign", info.campaign)
            .AddParameter("att_creative", info.creative)
            .AddParameter("att_adid", info.adid)
            .AddParameter("att_adgroup", info.adgroup)
            .AddParameter("att_tracker_token", info.trackerToken)
            .AddParameter("cost", cost)
            .AddParameter("currency", info.currency)
            .LogEvent();
    } catch (const std::exception& failure) {
        Tessark::LogError("Failure while handling attribution change", &failure);
    }
}

}  // namespace velmora
