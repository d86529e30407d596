/*
 * Shows that two hundred failed answers in a row do not end the requests for the server time, and
 * that a good answer is still taken afterwards. The service keeps each request's callback, and the
 * test answers by calling it, so no network is involved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

/// A time service that answers when the test says so.
class TimeService final : public HttpClient {
public:
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override {
        pending.push_back(std::move(done));
    }

    std::vector<std::function<void(const HttpResponse&)>> pending;
};

TEST(ServerTimeRetryTest, FailedRequestsAreRetriedForAsLongAsTheGameRuns) {
    Engine engine;
    const auto service = std::make_shared<TimeService>();
    Platform::Get().timeService = service;

    const HttpResponse failures[] = {{.connectionError = "timed out"},
                                     {.status = 503, .body = R"({"ts_int":5})"},
                                     {.status = HttpResponse::kOk, .body = "null"},
                                     {.status = HttpResponse::kOk, .body = R"({"ts_int":0})"}};
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Allows up to 61 steps of one second, so a longer pause between attempts fails the check
        // below.
        for (int second = 0; second < 61 && service->pending.empty(); ++second) {
            EXPECT_EQ(Orvelin::GetServerTime(), -1);
            engine.Step(1);
        }
        ASSERT_EQ(service->pending.size(), 1u) << "attempt " << attempt;
        // The list is emptied before the answer is given, so a request made from within the
        // callback is kept for the next attempt.
        const auto done = std::exchange(service->pending, {}).front();
        // The four failures take turns: attempt 5 gets number 1, a 503 whose body holds a usable
        // time that must be ignored.
        done(failures[attempt % std::size(failures)]);
    }

    while (service->pending.empty()) {
        Orvelin::GetServerTime();
        engine.Step(1);
    }
    service->pending.front()({.status = HttpResponse::kOk, .body = R"({"ts_int":1700000000})"});
    EXPECT_EQ(Orvelin::GetServerTime(), 1700000000);
}

}  // namespace
}  // namespace velmora
