#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/platform/AdMediationSdk.h"

namespace velmora {

class AnalyticsService;
struct CpaEvent;

/// Reports the milestones that pay-per-action campaigns want to hear of: a count reached, once per install, or an
/// action, every time.
class CpaEventsService {
public:
    /// Also reports the counts that the player had reached before they were asked for. A bad entry is reported and
    /// left out.
    CpaEventsService(AnalyticsService& analytics, const std::vector<CpaEvent>& cpaEvents);

    void TrackLevelComplete(int level);
    void TrackAdImpression(AdType adType);

private:
    struct CpaEventTracker {
        std::string counterKey;
        std::string description;
        std::string eventKey;
        /// None for the kinds that report every action.
        std::optional<int> targetLimit;
    };

    static CpaEventTracker MakeTracker(const CpaEvent& entry);
    void Count(const std::string& counterKey, int value);
    void TrackWithLimit(const CpaEventTracker& tracker);
    void TrackWithoutLimit(const CpaEventTracker& tracker);

    AnalyticsService& analytics_;
    std::vector<CpaEventTracker> eventTrackers_;
};

}  // namespace velmora
