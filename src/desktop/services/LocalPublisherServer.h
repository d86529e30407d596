#pragma once

#include <cstdint>
#include <string>

#include "services/platform/HttpClient.h"

namespace velmora::desktop {

/// Answers the configuration and time requests when no host is set, so that the game is whole offline.
class LocalPublisherServer final : public HttpClient {
public:
    LocalPublisherServer(std::string configDocument, std::int64_t clockAtStart)
        : configDocument_(std::move(configDocument)), clockAtStart_(clockAtStart) {}

    void Get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) override;

    bool reachable = true;

private:
    std::string configDocument_;
    std::int64_t clockAtStart_;
};

}  // namespace velmora::desktop
