/*
 * Listens to the log and passes entries of level Exception on to the publisher as an event with
 * the active scene, at most one in any five seconds of real time.
 */
#include "services/publisher/OrvelinDebug.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "services/publisher/JsonFields.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenReports = 5;

}  // namespace

void OrvelinDebug::OnEnable() {
    Listen(Log::OnMessage(), &OrvelinDebug::LogCallback);
}

void OrvelinDebug::LogCallback(LogLevel level, const std::string& message) {
    if (level != LogLevel::Exception) return;
    if (lastEventTimestamp_ && Time::realNow() - *lastEventTimestamp_ <= kSecondsBetweenReports) return;
    // Set before the send, so a report that throws also uses up its five seconds.
    lastEventTimestamp_ = Time::realNow();
    try {
        // A caught exception has no stack; the message already names the component that it came from.
        Orvelin::SendEvent("exception",
                           ToJsonText({{"scene", Scenes::activeName()}, {"exception", message}, {"stackTrace", ""}}));
    } catch (const std::exception& failure) {
        // Written as Info because an Exception entry would come straight back to LogCallback.
        Log::Write(LogLevel::Info, failure.what());
    }
}

}  // namespace velmora
