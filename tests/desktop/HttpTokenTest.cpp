/*
 * Runs a local HTTP server on its own thread and checks through real requests where CurlHttpClient
 * sends its bearer token and which URLs it refuses.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/services/CurlHttpClient.h"

namespace velmora::desktop {
namespace {

/// Sends one request and waits for its end.
HttpResponse Fetch(const std::string& url) {
    CurlHttpClient client;
    std::optional<HttpResponse> answer;
    // The loop below has no limit of its own: it ends when the callback has run, so the client
    // must call it for refused and failed requests too.
    client.Get({.url = url, .bearerToken = "secret-token", .timeoutSeconds = 5},
               [&](const HttpResponse& response) { answer = response; });
    while (!answer) client.Poll();
    return *answer;
}

TEST(HttpTokenTest, TheTokenGoesOnlyToLoopbackOverPlainHttpAndNeverAcrossARedirect) {
    httplib::Server server;
    std::vector<std::string> seen;
    server.Get("/moved",
               [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/landing"); });
    server.Get("/landing", [&](const httplib::Request& request, httplib::Response& response) {
        seen.push_back(request.get_header_value("Authorization"));
        response.set_content("{}", "application/json");
    });
    // Binds first, so that the port is known before the URLs are built.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    const HttpResponse redirected = Fetch(base + "/moved");
    EXPECT_EQ(redirected.status, 302);
    const HttpResponse direct = Fetch(base + "/landing");
    EXPECT_EQ(direct.status, HttpResponse::kOk);
    server.stop();
    serving.join();
    // Read after join(), since the handler fills it on the server's thread. A followed redirect
    // would have left a second entry.
    EXPECT_EQ(seen, std::vector<std::string>{"Bearer secret-token"}) << "only the direct request lands";

    // A host that is not loopback, a scheme that is not HTTP and a text that is no URL.
    for (const char* url : {"http://192.0.2.1/mobile/configs", "ftp://127.0.0.1/info", "not an address"}) {
        const HttpResponse refused = Fetch(url);
        EXPECT_TRUE(refused.connectionError.has_value()) << url;
        EXPECT_EQ(refused.status, 0) << url;
    }
}

}  // namespace
}  // namespace velmora::desktop
