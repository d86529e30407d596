/*
 * Answers the server's time by polling: GetServerTime starts a request when none is running and
 * the pause is over, and returns kUnknown until Accept has stored a time. From then on it adds the
 * real time since arrival and sends nothing more.
 */
#include "services/publisher/OrvelinServerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/platform/Platform.h"
#include "services/publisher/JsonFields.h"

namespace velmora {
namespace {

constexpr float kTimeLimitSeconds = 3;
constexpr double kLongestPauseSeconds = 60;
/// Enough for the pause to reach its longest.
constexpr int kMostDoublings = 6;

int ParseServerTime(const std::string& body) {
    int time = OrvelinServerManager::kUnknown;
    try {
        ReadField(ParseJsonObject(body), "ts_int", time);
    } catch (const std::exception& failure) {
        Log::Error("Error parsing server response: {}", failure.what());
    }
    return time;
}

}  // namespace

int OrvelinServerManager::GetServerTime() {
    if (serverTime_ != kUnknown) {
        // With 1000 received at 10.0, a call at 12.7 gives 1000 + floor(2.7) = 1002. The tolerance
        // keeps a difference just under a whole second from losing that second.
        const double now = serverTime_ + std::floor(Time::realNow() - arrivalTime_ + Time::kTolerance);
        // Limited while still a double, since converting a value beyond the range of int is
        // undefined.
        return static_cast<int>(std::min<double>(now, std::numeric_limits<int>::max()));
    }
    const Platform& platform = Platform::Get();
    if (platform.timeService && !inFlight_ && Time::realNow() >= nextAttemptTime_) {
        // Set before the call, so that an answer delivered from within Get can clear it.
        inFlight_ = true;
        platform.timeService->Get({platform.settings.timeHost + "/info", platform.settings.appToken, kTimeLimitSeconds},
                                  [this](const HttpResponse& response) { Accept(response); });
    }
    return kUnknown;
}

void OrvelinServerManager::Accept(const HttpResponse& response) {
    inFlight_ = false;
    const bool answered = !response.connectionError && response.status == HttpResponse::kOk;
    // A body that is broken or lacks "ts_int" leaves kUnknown, so it counts as a failure and is
    // retried after the pause.
    if (const int time = answered ? ParseServerTime(response.body) : kUnknown; time > 0) {
        serverTime_ = time;
        arrivalTime_ = Time::realNow();
    } else {
        // Successive failures wait 1, 2, 4, 8, 16, 32 and then 60 seconds, as 2 to the sixth is 64
        // and is cut. The count is raised only after the pause is worked out, so the first wait is
        // one second.
        const double pause = std::min(std::exp2(failedAttempts_), kLongestPauseSeconds);
        failedAttempts_ = std::min(failedAttempts_ + 1, kMostDoublings);
        nextAttemptTime_ = Time::realNow() + pause;
    }
}

}  // namespace velmora
