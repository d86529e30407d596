/*
 * Answers requests from memory, with the time for addresses ending in "/info" and the
 * configuration text for others.
 */
#include "desktop/services/LocalPublisherServer.h"

#include <fmt/format.h>

#include "desktop/services/ServicePump.h"
#include "engine/core/Time.h"

namespace velmora::desktop {

void LocalPublisherServer::Get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
    Later([this, done, wantsTime = request.url.ends_with("/info")] {
        if (!reachable) return done({.connectionError = "the server cannot be reached"});
        // Fractions are cut off: a start of 1000 and 2.9 elapsed give 1002, sent as
        // {"ts_int":1002}.
        const auto now = clockAtStart_ + static_cast<std::int64_t>(Time::realNow());
        done({.status = HttpResponse::kOk,
              .body = wantsTime ? fmt::format(R"({{"ts_int":{}}})", now) : configDocument_});
    });
}

}  // namespace velmora::desktop
