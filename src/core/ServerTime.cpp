#include "core/ServerTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Time.h"
#include "services/publisher/Orvelin.h"

namespace velmora::ServerTime {
namespace {

/// The server's time and the whole real-time second at which it was taken. It lasts for the run, across scenes.
struct Anchor {
    bool gotServerTime = false;
    int timestamp = 0;
    std::int64_t secondsAtTimestamp = 0;
};

std::int64_t WholeRealSeconds() {
    return static_cast<std::int64_t>(std::floor(Time::realNow() + Time::kTolerance));
}

}  // namespace

bool IsFresh() {
    Anchor& anchor = PerRun<Anchor>();
    if (anchor.gotServerTime) return true;
    // The publisher keeps at most one request in flight and paces the retries; asking again costs nothing.
    if (const int time = Orvelin::GetServerTime(); time > 0) {
        anchor = {.gotServerTime = true, .timestamp = time, .secondsAtTimestamp = WholeRealSeconds()};
    }
    return anchor.gotServerTime;
}

int Get() {
    if (!IsFresh()) return kUnknown;
    const Anchor& anchor = PerRun<Anchor>();
    const std::int64_t now = anchor.timestamp + WholeRealSeconds() - anchor.secondsAtTimestamp;
    return static_cast<int>(std::min<std::int64_t>(now, std::numeric_limits<int>::max()));
}

}  // namespace velmora::ServerTime
