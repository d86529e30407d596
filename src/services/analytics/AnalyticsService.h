#pragma once

#include <any>
#include <functional>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/CpaEventsService.h"

namespace velmora {

struct AttributionInfo;

/// Routes each tracked event to the one handler of its type. Events tracked before the kit is initialised wait, and
/// are handled just before the first one tracked afterwards.
class AnalyticsService {
public:
    AnalyticsService(const std::vector<CpaEvent>& cpaEvents, std::string currentConfigVersion,
                     std::string initialConfigVersion);
    AnalyticsService(const AnalyticsService&) = delete;

    /// A handler names its `EventType` and has a static function, taking the event and the `GameContext`, for each
    /// channel that it serves. Throws `std::invalid_argument` for a second handler of one type.
    template <class Handler>
    void RegisterEventHandler() {
        using E = typename Handler::EventType;
        Channels channels;
        if constexpr (requires { Handler::TrackDebugEvent; }) channels.debug = Erase<E>(Handler::TrackDebugEvent);
        if constexpr (requires { Handler::TrackFirebaseEvent; })
            channels.backEnd = Erase<E>(Handler::TrackFirebaseEvent);
        if constexpr (requires { Handler::TrackOrvelinEvent; })
            channels.publisher = Erase<E>(Handler::TrackOrvelinEvent);
        if constexpr (requires { Handler::TrackAdjustEvent; })
            channels.attribution = Erase<E>(Handler::TrackAdjustEvent);
        Register(typeid(E), std::move(channels));
    }

    template <class... Handlers>
    void RegisterEventHandlers() {
        (RegisterEventHandler<Handlers>(), ...);
    }

    /// Never throws: a failing channel is reported, and the next one still runs.
    void TrackEvent(std::any event);

private:
    using Channel = std::function<void(const std::any&, const GameContext&)>;

    struct Channels {
        Channel debug;
        Channel backEnd;
        Channel publisher;
        Channel attribution;
    };

    template <class E>
    static Channel Erase(auto* track) {
        return [track](const std::any& event, const GameContext& context) {
            track(std::any_cast<const E&>(event), context);
        };
    }

    void Register(const std::type_info& eventType, Channels channels);
    void StartAttribution();
    void OnAttributionChanged(const AttributionInfo& attribution);
    void Handle(const std::any& event);
    void Observe(const std::any& event);

    std::unordered_map<std::type_index, Channels> handlers_;
    std::vector<std::any> eventsQueue_;
    GameContext gameContext_;
    std::optional<CpaEventsService> cpaEventsService_;
};

}  // namespace velmora
