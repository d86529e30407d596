/*
 * Counts completed levels and ad impressions in the key-value store and tracks a CPA event when a
 * configured rule is met. The constructor turns the configuration into trackers, each watching one
 * counter. AnalyticsService reports levels and impressions, and Count stores the new value and
 * then runs the trackers of that counter. Trackers with a limit fire once and remember it in the
 * store; the others fire at every count. The resulting events go back through AnalyticsService.
 */
#include "services/analytics/CpaEventsService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "services/analytics/AnalyticsService.h"
#include "services/publisher/RemoteGameConfig.h"

namespace velmora {
namespace {

constexpr const char* kMaxCompletedLevel = "CpaEventsService.MaxCompletedLevel";
constexpr const char* kAdImpressionsInt = "CpaEventsService.AdImpressionsInt";
constexpr const char* kAdImpressionsRwd = "CpaEventsService.AdImpressionsRwd";
constexpr const char* kTrackedPrefix = "AdjustCpaTracker.Events.";

struct CpaEventDefinition {
    std::string_view type;
    const char* counterKey;
    bool hasThreshold;
    const char* description;
};

// Types with and without a threshold share counters, so one finished level can serve both
// `level_count` and `level_completed`.
constexpr CpaEventDefinition kDefinitions[] = {
    {"level_count", kMaxCompletedLevel, true, "Level count"},
    {"ad_int_count", kAdImpressionsInt, true, "Interstitial AD impression count"},
    {"ad_rwd_count", kAdImpressionsRwd, true, "Rewarded AD impression count"},
    {"level_completed", kMaxCompletedLevel, false, "Level completed"},
    {"ad_int_impression", kAdImpressionsInt, false, "Interstitial AD impression"},
    {"ad_rwd_impression", kAdImpressionsRwd, false, "Rewarded AD impression"},
};

}  // namespace

CpaEventsService::CpaEventsService(AnalyticsService& analytics, const std::vector<CpaEvent>& cpaEvents)
    : analytics_(analytics) {
    // A bad entry is reported and skipped, so the remaining ones still get their trackers.
    for (const CpaEvent& entry : cpaEvents) {
        try {
            eventTrackers_.push_back(MakeTracker(entry));
        } catch (const std::invalid_argument& failure) {
            analytics_.TrackEvent(
                TessarkExceptionEvent(&failure, "Failure while setup CPA event tracker @ " + entry.type));
        }
    }
    // Catches up with counters from earlier runs: with level 12 stored, a newly configured target
    // of 10 fires here, without waiting for another level.
    for (const CpaEventTracker& tracker : eventTrackers_) {
        if (tracker.targetLimit) TrackWithLimit(tracker);
    }
}

CpaEventsService::CpaEventTracker CpaEventsService::MakeTracker(const CpaEvent& entry) {
    const auto* kind = std::ranges::find(kDefinitions, entry.type, &CpaEventDefinition::type);
    if (kind == std::end(kDefinitions)) throw std::invalid_argument("Unsupported CPA event type: " + entry.type);
    // Holds for an empty key and for one made only of whitespace.
    if (entry.eventKey.find_first_not_of(" \t\r\n") == std::string::npos)
        throw std::invalid_argument("Event key is empty");
    if (kind->hasThreshold && entry.value < 1) {
        throw std::invalid_argument("targetLimit must be a positive number for event: " + entry.eventKey);
    }
    // For types without a threshold the configured value is ignored.
    return {kind->counterKey, kind->description, entry.eventKey,
            kind->hasThreshold ? std::optional(entry.value) : std::nullopt};
}

// Only a new highest level counts. After level 8, finishing level 5 again changes nothing and
// fires no tracker, not even one without a limit.
void CpaEventsService::TrackLevelComplete(int level) {
    if (level > Store().GetInt(kMaxCompletedLevel)) Count(kMaxCompletedLevel, level);
}

void CpaEventsService::TrackAdImpression(AdType adType) {
    if (adType != AdType::Interstitial && adType != AdType::Rewarded) return;
    const char* counterKey = adType == AdType::Rewarded ? kAdImpressionsRwd : kAdImpressionsInt;
    Count(counterKey, Store().GetInt(counterKey) + 1);
}

void CpaEventsService::Count(const std::string& counterKey, int value) {
    const KeyValueStore::Transaction transaction(Store());
    // Stored before the trackers run, because TrackWithLimit reads the counter back from the
    // store.
    Store().SetInt(counterKey, value);
    for (const CpaEventTracker& tracker : eventTrackers_) {
        if (tracker.counterKey == counterKey)
            tracker.targetLimit ? TrackWithLimit(tracker) : TrackWithoutLimit(tracker);
    }
}

// With a target of 10, a count of 9 returns early, 10 sends the event and sets the flag, and 11
// finds the flag set. The flag is named after the event key, so entries that share a key also
// share their single event.
void CpaEventsService::TrackWithLimit(const CpaEventTracker& tracker) {
    const std::string trackedKey = kTrackedPrefix + tracker.eventKey;
    const int count = Store().GetInt(tracker.counterKey);
    if (Store().GetInt(trackedKey) == 1 || count < *tracker.targetLimit) return;
    analytics_.TrackEvent(CpaAnalyticsEvent{tracker.eventKey});
    Store().SetInt(trackedKey, 1);
    Store().Flush();
    Log::Info("[CPA {}] {}:{}/{}", tracker.eventKey, tracker.description, count, *tracker.targetLimit);
}

void CpaEventsService::TrackWithoutLimit(const CpaEventTracker& tracker) {
    analytics_.TrackEvent(CpaAnalyticsEvent{tracker.eventKey});
    Log::Info("[CPA {}] {}", tracker.eventKey, tracker.description);
}

}  // namespace velmora
