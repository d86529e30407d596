#include "desktop/services/LocalReporting.h"

#include <nlohmann/json.hpp>

#include "desktop/services/ServicePump.h"
#include "engine/core/Log.h"
#include "services/publisher/JsonFields.h"

namespace velmora::desktop {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps the fields as listed: the service, then the name, then the values. A
// report without details gets an empty object, so the three fields are present in every entry.
void Write(const Journal& journal, const char* service, const std::string& name, Json values = Json::object()) {
    journal->Append(ToJsonText({{"to", service}, {"name", name}, {"values", std::move(values)}}));
}

}  // namespace

void LocalPublisher::DetermineAdvertisingId(std::function<void(const std::string&)> done) {
    // The callback is copied because the caller's own may be gone by then; the object itself must
    // still be alive.
    Later([this, done] { done(advertisingId); });
}

void LocalPublisher::Init(const std::string& /*appToken*/, const std::string& gameId) {
    Write(journal_, "publisher", "Init", {{"game_id", gameId}});
}

void LocalPublisher::SendEvent(const PublisherEvent& event) {
    Write(journal_, "publisher", event.name,
          {{"level", event.level},
           {"stage", event.stage},
           {"context", event.context},
           {"app_version", event.appVersion},
           {"device", event.device},
           {"device_id", event.deviceId},
           {"device_idfa", event.deviceIDFA},
           {"os", event.deviceOS},
           {"fps", event.fps},
           {"source", event.source},
           {"campaign", event.campaign}});
}

void LocalAnalytics::CheckDependencies(std::function<void(const std::optional<std::string>&)> done) {
    Later([this, done] { done(dependencyProblem); });
}

void LocalAnalytics::LogEvent(const FirebaseEvent& event) {
    // Thrown straight at the caller before anything is logged or written, so a refused event
    // leaves no trace in the journal.
    if (refusesEvents) throw std::runtime_error("the analytics back end refused an event");
    if (debugLog_) Log::Info("Analytics event [{}]", event.Name);
    Json values = Json::object();
    for (const auto& parameter : event.Parameters) {
        // Visiting the variant stores each value under its own type, so a number stays a number in
        // the JSON instead of becoming text.
        std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
    }
    Write(journal_, "analytics", event.Name, std::move(values));
}

void LocalAttribution::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    Write(journal_, "attribution session", key, {{"value", value}});
}

void LocalAttribution::Start(const std::string& /*appToken*/, std::function<void(const AttributionInfo&)> changed) {
    Later([this, changed] {
        // Without a campaign the callback is never run, so callers cannot wait for it as a sign
        // that the start is over.
        if (campaign) changed(*campaign);
    });
}

void LocalAttribution::TrackEvent(const std::string& token, const std::optional<AttributionRevenue>& revenue) {
    // An event without revenue is written with empty values rather than a zero amount, which keeps
    // it apart from a sale of nothing.
    if (!revenue) return Write(journal_, "attribution", token);
    Write(journal_, "attribution", token,
          {{"revenue", revenue->amount}, {"currency", revenue->currency}, {"transaction", revenue->transactionId}});
}

void LocalReview::RequestReviewFlow(std::function<void(bool)> done) {
    Later([this, done] { done(grantsRequests); });
}

void LocalReview::LaunchReviewFlow() {
    Write(journal_, "review", "launch");
}

void LocalCrashReports::SetKey(const std::string& key, const std::string& value) {
    // Each call adds a line. Setting a key twice leaves both values in the file, and the later
    // line holds the current one.
    Write(journal_, "key", key, {{"value", value}});
}

void LocalCrashReports::Log(const std::string& line) {
    Write(journal_, "log", line);
}

void LocalCrashReports::RecordError(const std::string& message, const std::string& cause) {
    Write(journal_, "error", message, {{"cause", cause}});
}

}  // namespace velmora::desktop
