#pragma once

#include <concepts>
#include <deque>
#include <optional>
#include <string>

#include "services/analytics/AnalyticsEvents.h"
#include "services/platform/AnalyticsSdks.h"

namespace velmora {

/// Finished events that wait for the analytics back end. When it is full the oldest goes.
struct FirebaseEventQueue {
    static constexpr std::size_t kCapacity = 1000;

    bool FirebaseReady = false;
    std::deque<FirebaseEvent> waiting;
};

/// Builds one event for the analytics back end from chained calls, each adding a parameter or a group of them.
class FirebaseEventBuilder {
public:
    explicit FirebaseEventBuilder(std::string eventName) : event_{std::move(eventName)} {}

    /// Cuts the text to the 100 characters that the back end takes.
    FirebaseEventBuilder& AddParameter(std::string name, const std::string& text);
    FirebaseEventBuilder& AddParameter(std::string name, std::integral auto number) {
        return Add(std::move(name), std::int64_t{number});
    }
    FirebaseEventBuilder& AddParameter(std::string name, double number) { return Add(std::move(name), number); }

    FirebaseEventBuilder& WithContext(const GameContext& context);
    FirebaseEventBuilder& WithMainLevel(const GameContext& context);
    FirebaseEventBuilder& OnLevel(int level);
    FirebaseEventBuilder& WithProgress(const std::optional<LevelProgress>& progress);
    FirebaseEventBuilder& TimeSinceStart();
    FirebaseEventBuilder& ADPlatform();
    FirebaseEventBuilder& AdType(velmora::AdType type);
    FirebaseEventBuilder& AdPlacement(const std::string& placementId);
    FirebaseEventBuilder& AdInfo(const velmora::AdInfo& ad);
    FirebaseEventBuilder& AdLoad(const AdWaterfall& waterfall);

    /// Sends the event after all that were waiting; or, until the back end is ready, lets it wait too.
    void LogEvent();

private:
    FirebaseEventBuilder& Add(std::string name, FirebaseEvent::Value value);

    FirebaseEvent event_;
};

}  // namespace velmora
