#pragma once

#include <list>
#include <memory>

#include "services/platform/HttpClient.h"

namespace velmora::desktop {

/// HTTP through libcurl. It speaks verified TLS, or plain HTTP to this machine only, and follows no redirect, so a
/// bearer token reaches the named host and no one else.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) override;

    /// Moves the requests on without waiting, and answers those that have ended. Call it every frame.
    void Poll();

private:
    struct Transfer;

    void CollectEnded();

    std::unique_ptr<void, void (*)(void*)> multi_;
    std::list<Transfer> transfers_;
};

}  // namespace velmora::desktop
