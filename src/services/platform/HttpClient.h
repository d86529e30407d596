#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

struct HttpRequest {
    std::string url;
    std::string bearerToken;
    float timeoutSeconds = 0;
};

struct HttpResponse {
    static constexpr int kOk = 200;

    /// Set when no answer came: no connection, or the time limit.
    std::optional<std::string> connectionError;
    int status = 0;
    std::string body;
};

/// Sends requests without ever blocking a frame.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// `done` runs exactly once, on a later frame.
    virtual void Get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) = 0;
};

}  // namespace velmora
