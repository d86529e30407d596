/*
 * Turns game events into reports for the debug log, Firebase, Orvelin and the attribution SDK.
 * Each handler names its event type and has one static function for each destination it serves;
 * the handlers hold no state, and all they need comes with the event and the game context. Most
 * Firebase reports start from one of three helpers that add the common parameters, then add their
 * own and finish with LogEvent. The registration at the end makes the handlers known to the
 * analytics service.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "services/CrashReporter.h"
#include "services/Tessark.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/EventHandlers.h"
#include "services/analytics/FirebaseEventBuilder.h"
#include "services/platform/Platform.h"
#include "services/publisher/JsonFields.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

// Must return by value: the chained calls give a reference to a temporary builder, which is copied
// into the result before it dies. A returned reference would dangle. The same holds for the two
// helpers below.
FirebaseEventBuilder StartEvent(const char* name, const GameContext& context) {
    return FirebaseEventBuilder(name).WithContext(context).WithMainLevel(context).TimeSinceStart();
}

// Carries two level numbers: main_level_num is the player's current level from the context,
// level_num the level that the event is about. They may differ. Unlike the other two helpers, it
// adds no time since the start.
FirebaseEventBuilder LevelEvent(const char* name, const GameContext& context, int level) {
    return FirebaseEventBuilder(name).WithContext(context).WithMainLevel(context).OnLevel(level);
}

// Leaves out the main level, which the start events do carry.
FirebaseEventBuilder ConsentEvent(const char* name, const GameContext& context) {
    return FirebaseEventBuilder(name).WithContext(context).TimeSinceStart();
}

// The fields are read only when progress is present, as reading an empty optional is undefined.
std::string ProgressJson(const std::optional<LevelProgress>& progress) {
    return progress ? ToJsonText({{"durationSec", progress->durationSec}, {"moveCount", progress->moveCount}}) : "";
}

struct FirstGameStartEventHandler {
    using EventType = FirstGameStartEvent;
    static void TrackDebugEvent(const EventType&, const GameContext&) { Log::Info("FirstGameStartEvent"); }
    static void TrackFirebaseEvent(const EventType&, const GameContext& context) {
        StartEvent("first_game_start", context).LogEvent();
    }
};

struct GameStartEventHandler {
    using EventType = GameStartEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("GameStartEvent SessionId:{}", e.SessionId);
    }
    static void TrackFirebaseEvent(const EventType&, const GameContext& context) {
        StartEvent("game_start", context).AddParameter("tessark_version", Tessark::Version).LogEvent();
    }
    static void TrackOrvelinEvent(const EventType&, const GameContext& context) {
        // Doubled braces are how fmt writes a literal brace. Both values are sent as quoted text,
        // and the time is rounded to a whole number: 3.7 in session 12 gives
        // {"load_time":"4","session_nr":"12"}.
        Orvelin::SendEvent("game_start", fmt::format(R"({{"load_time":"{:.0f}","session_nr":"{}"}})", Time::realNow(),
                                                     context.SessionId));
    }
};

struct LevelStartEventHandler {
    using EventType = LevelStartEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("LevelStartEvent Level:{}", e.Level);
    }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        LevelEvent("level_start", context, e.Level).LogEvent();
    }
    static void TrackOrvelinEvent(const EventType& e, const GameContext&) { Orvelin::LevelStart(e.Level); }
};

// A restart goes to the log and to Firebase; Orvelin is not told of it from here.
struct LevelRestartEventHandler {
    using EventType = LevelRestartEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("LevelRestartEvent Level:{}", e.Level);
    }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        LevelEvent("level_restart", context, e.Level).LogEvent();
    }
};

struct LevelCompleteEventHandler {
    using EventType = LevelCompleteEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("LevelCompleteEvent Level:{}", e.Level);
    }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        // A level finished without progress data is still reported, just without duration and move
        // count.
        LevelEvent("level_complete", context, e.Level).WithProgress(e.Progress).LogEvent();
    }
    static void TrackOrvelinEvent(const EventType& e, const GameContext&) {
        Orvelin::LevelComplete(e.Level, ProgressJson(e.Progress));
    }
};

struct LevelFailEventHandler {
    using EventType = LevelFailEvent;
    static void TrackDebugEvent(const EventType& e, const GameContext&) {
        Log::Info("LevelFailEvent Level:{}", e.Level);
    }
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        LevelEvent("level_fail", context, e.Level).WithProgress(e.Progress).LogEvent();
    }
    static void TrackOrvelinEvent(const EventType& e, const GameContext&) {
        Orvelin::LevelFail(e.Level, ProgressJson(e.Progress));
    }
};

struct ConsentInitEventHandler {
    using EventType = ConsentInitEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        ConsentEvent("consent_init", context).AddParameter("consent_type", e.ConsentType).LogEvent();
    }
};

struct ConsentStatusEventHandler {
    using EventType = ConsentStatusEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        ConsentEvent("consent_status", context).AddParameter("status", NameOf(e.Status)).LogEvent();
        // The status is also set in CrashReporter, apart from the event, so it does not depend on
        // the Firebase queue being open.
        CrashReporter::Set("CMP", NameOf(e.Status));
    }
};

struct ConsentErrorEventHandler {
    using EventType = ConsentErrorEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        ConsentEvent("consent_error", context)
            .AddParameter("type", e.Type)
            .AddParameter("error_code", e.ErrorCode)
            .LogEvent();
    }
};

struct ConsentGrantedEventHandler {
    using EventType = ConsentGrantedEvent;
    static void TrackFirebaseEvent(const EventType&, const GameContext& context) {
        ConsentEvent("consent_granted", context).LogEvent();
    }
};

struct FirebaseInitEventHandler {
    using EventType = FirebaseInitEvent;
    static void TrackDebugEvent(const EventType&, const GameContext&) { Log::Info("FirebaseInit"); }
    // FirebaseInit tracks this event once the queue is open, so this LogEvent also sends whatever
    // was waiting, with this event last. The duration is the real time at which the back end
    // became ready.
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        FirebaseEventBuilder("firebase_init").WithContext(context).AddParameter("duration", e.Duration).LogEvent();
    }
};

// A campaign milestone goes to the attribution SDK alone, under the key that the event carries.
// This handler writes neither to the log nor to Firebase.
struct CpaAnalyticsEventHandler {
    using EventType = CpaAnalyticsEvent;
    static void TrackAdjustEvent(const EventType& e, const GameContext&) {
        Platform::Get().attribution->TrackEvent(e.EventKey, std::nullopt);
    }
};

struct TessarkExceptionEventHandler {
    using EventType = TessarkExceptionEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        // The builder is a named variable because some parameters depend on the event. The calls
        // change it in place, so the references they return can be ignored.
        FirebaseEventBuilder event("exception");
        event.WithContext(context);
        if (!e.Message.empty()) {
            // The log gets the whole message, while AddParameter cuts the event's copy to 100
            // units.
            Log::Write(LogLevel::Warning, e.Message);
            event.AddParameter("message", e.Message);
        }
        // The cause parameters are added together or not at all, so an event without a cause has
        // none of them.
        if (e.Cause) {
            Log::Warning("{} : {}", e.Cause->type, e.Cause->message);
            event.AddParameter("causeType", e.Cause->type)
                .AddParameter("causeMessage", e.Cause->message)
                .AddParameter("causeStackTrace", "");
        }
        event.LogEvent();
    }
};

}  // namespace

// The handlers are local to this file, so a new one takes part only when it is added to this list.
void RegisterGameEventHandlers(AnalyticsService& analytics) {
    analytics.RegisterEventHandlers<FirstGameStartEventHandler, GameStartEventHandler, LevelStartEventHandler,
                                    LevelRestartEventHandler, LevelCompleteEventHandler, LevelFailEventHandler,
                                    ConsentInitEventHandler, ConsentStatusEventHandler, ConsentErrorEventHandler,
                                    ConsentGrantedEventHandler, FirebaseInitEventHandler, CpaAnalyticsEventHandler,
                                    TessarkExceptionEventHandler>();
}

}  // namespace velmora
