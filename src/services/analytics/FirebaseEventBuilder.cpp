/*
 * Collects the parameters of one analytics event through chained calls and sends it by way of a
 * queue that is shared for the run. Texts are cut to length first, numbers go in unchanged, and
 * both end up in the same list. LogEvent moves the finished event out of the builder, so it must
 * be the last call on it. While the queue's ready flag is off events pile up there, and the first
 * LogEvent after it turns on sends the backlog in order.
 */
#include "services/analytics/FirebaseEventBuilder.h"

#include "engine/core/Time.h"
#include "services/analytics/UAService.h"
#include "services/platform/Platform.h"

namespace velmora {
namespace {

constexpr int kMaxTextUnits = 100;

/// The back end counts 16-bit units; the cut never splits a character.
std::string Truncate(const std::string& text) {
    // Counts UTF-16 units while walking UTF-8 bytes. Only a character's first byte adds to the
    // count, so the limit can be passed only at the start of a character. After 99 plain letters a
    // four-byte emoji makes 99 + 2 = 101, and the text is cut to the 99 bytes before it.
    int units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsTwoUnits = byte >= 0xF0;
        if (!continuesCharacter) units += needsTwoUnits ? 2 : 1;
        if (units > kMaxTextUnits) return text.substr(0, i);
    }
    return text;
}

const char* AsStatValue(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "banner";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Rewarded:
            return "rewarded";
        case AdType::MRec:
            return "mrec";
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when a new ad type lacks a case.
    return "";
}

}  // namespace

// Appends without looking for an equal name, so calling the same group twice lists its parameters
// twice.
FirebaseEventBuilder& FirebaseEventBuilder::Add(std::string name, FirebaseEvent::Value value) {
    event_.Parameters.emplace_back(std::move(name), std::move(value));
    return *this;
}

FirebaseEventBuilder& FirebaseEventBuilder::AddParameter(std::string name, const std::string& text) {
    return Add(std::move(name), Truncate(text));
}

// The campaign type is worked out anew for each event, so it can change within a run once the
// attribution data arrives.
FirebaseEventBuilder& FirebaseEventBuilder::WithContext(const GameContext& context) {
    const AttributionSdk& attribution = *Platform::Get().attribution;
    return AddParameter("initial_config_version", context.InitialConfigVersion)
        .AddParameter("current_config_version", context.CurrentConfigVersion)
        .AddParameter("adjust_id", attribution.enabled() ? attribution.deviceId() : "")
        .AddParameter("ua_campaign_type", NameOf(UAService::GetCampaignType()))
        .AddParameter("session_event_id", context.SessionEventId)
        .AddParameter("session_id", context.SessionId);
}

FirebaseEventBuilder& FirebaseEventBuilder::WithMainLevel(const GameContext& context) {
    return AddParameter("main_level_num", context.CurrentLevel);
}

FirebaseEventBuilder& FirebaseEventBuilder::OnLevel(int level) {
    return AddParameter("game_type", "main").AddParameter("level_num", level);
}

FirebaseEventBuilder& FirebaseEventBuilder::WithProgress(const std::optional<LevelProgress>& progress) {
    // Without progress both parameters are left out, so that a missing measurement is not mistaken
    // for zero.
    if (!progress) return *this;
    return AddParameter("duration_sec", progress->durationSec).AddParameter("move_count", progress->moveCount);
}

// The clock is read here and not on sending, so an event that waits in the queue keeps the time at
// which it was built.
FirebaseEventBuilder& FirebaseEventBuilder::TimeSinceStart() {
    return AddParameter("time_since_start", Time::realNow());
}

FirebaseEventBuilder& FirebaseEventBuilder::ADPlatform() {
    return AddParameter("ad_platform", "applovinmax");
}

// Within the class the plain name means this method, so the type needs its namespace.
FirebaseEventBuilder& FirebaseEventBuilder::AdType(velmora::AdType type) {
    return AddParameter("ad_type", AsStatValue(type));
}

FirebaseEventBuilder& FirebaseEventBuilder::AdPlacement(const std::string& placementId) {
    return AddParameter("placement_id", placementId);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdInfo(const velmora::AdInfo& ad) {
    return AddParameter("ad_source", ad.networkName)
        .AddParameter("ad_unit_name", ad.adUnit)
        .AddParameter("ad_format", ad.format)
        .AddParameter("country_code", Platform::Get().mediation->countryCode())
        .AddParameter("network_name", ad.networkName)
        .AddParameter("network_placement", ad.networkPlacement)
        .AddParameter("waterfall_name", ad.waterfall.name)
        .AddParameter("waterfall_test_name", ad.waterfall.testName)
        .AddParameter("creative_id", ad.creativeId)
        .AddParameter("currency", "USD")
        .AddParameter("value", ad.revenueUsd);
}

FirebaseEventBuilder& FirebaseEventBuilder::AdLoad(const AdWaterfall& waterfall) {
    return AddParameter("country_code", Platform::Get().mediation->countryCode())
        .AddParameter("waterfall_name", waterfall.name)
        .AddParameter("waterfall_test_name", waterfall.testName)
        .AddParameter("waterfall_latency", waterfall.latencyMillis)
        .AddParameter("waterfall_response_count", waterfall.responseCount);
}

void FirebaseEventBuilder::LogEvent() {
    // The names bind to the queue's members in the order of their declaration; reordering the
    // struct would break this.
    auto& [ready, waiting] = PerRun<FirebaseEventQueue>();
    waiting.push_back(std::move(event_));
    while (ready && !waiting.empty()) {
        // The event leaves the queue before it is sent, so a failing or nested call cannot send it
        // twice.
        const FirebaseEvent next = std::move(waiting.front());
        waiting.pop_front();
        Platform::Get().analytics->LogEvent(next);
    }
    // Each call adds one event, so dropping one is enough: 1001 waiting become 1000. Once the back
    // end is ready the loop has already emptied the queue.
    if (waiting.size() > FirebaseEventQueue::kCapacity) waiting.pop_front();
}

}  // namespace velmora
