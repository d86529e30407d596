/*
 * Checks how ServerTime gets the time from an HTTP answer and carries it forward on real time.
 * TimeServer stands in as the platform's time service and keeps each callback until the test calls
 * Answer, so a request can stay in flight as long as needed. The tests move real time with
 * PlayUntil, then compare the reported time and the number of requests sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ServerTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "services/platform/Platform.h"

namespace velmora {
namespace {

/// A time server that answers when the test says so.
class TimeServer final : public HttpClient {
public:
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override {
        ++requests;
        pending_.push_back(std::move(done));
    }

    void Answer(const std::string& body, int status = HttpResponse::kOk) {
        ASSERT_FALSE(pending_.empty());
        // The oldest callback is taken out of the list before it runs, so a new Get made from
        // inside it can add to pending_ without disturbing this one.
        const auto done = std::move(pending_.front());
        pending_.erase(pending_.begin());
        done({.status = status, .body = body});
    }

    int requests = 0;

private:
    std::vector<std::function<void(const HttpResponse&)>> pending_;
};

class ServerTimeTest : public testing::Test {
protected:
    ServerTimeTest() { Platform::Get().timeService = server; }

    /// Lets real time reach `seconds` since the start, asking the clock on every frame as live timers do.
    void PlayUntil(double seconds) {
        // The tolerance stops a rounding remainder from causing one more tiny step; the last step
        // is shortened to land on the target.
        while (Time::realNow() + 1e-9 < seconds) {
            engine.Step(std::min(kFrame, seconds - Time::realNow()));
            ServerTime::Get();
        }
    }

    static constexpr double kFrame = 1.0 / 30;

    Engine engine;
    std::shared_ptr<TimeServer> server = std::make_shared<TimeServer>();
};

TEST_F(ServerTimeTest, AnswersMinusOneWithOneRequestInFlightThenRunsOnRealTime) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ServerTime::Get(), ServerTime::kUnknown);
    EXPECT_FALSE(ServerTime::IsFresh());
    PlayUntil(12.7);
    EXPECT_EQ(server->requests, 1);

    server->Answer(R"({"ts_int":900})");
    EXPECT_TRUE(ServerTime::IsFresh());
    Scenes::Register("1_Floor", [](GameObject&) {});
    Scenes::LoadNow("1_Floor");
    PlayUntil(100.2);
    // The expected value fits whole seconds on the clock: 100 - 12 = 88, added to 900, although
    // 87.5 seconds passed.
    EXPECT_EQ(ServerTime::Get(), 988);
    EXPECT_EQ(server->requests, 1);
}

TEST_F(ServerTimeTest, AFailedAnswerLeavesTheTimeUnknownUntilALaterOneSucceeds) {
    ServerTime::Get();
    // A zero time, a null body and an error status with a usable body all count as failures.
    for (const auto& [body, status] :
         {std::pair{R"({"ts_int":0})", HttpResponse::kOk}, {"null", HttpResponse::kOk}, {R"({"ts_int":5})", 503}}) {
        const int requests = server->requests;
        server->Answer(body, status);
        EXPECT_EQ(ServerTime::Get(), ServerTime::kUnknown) << body;
        EXPECT_EQ(server->requests, requests) << "a retry waits for its pause";
        PlayUntil(Time::realNow() + 70);
        // The retry sent during these 70 seconds stays pending and is the one the next Answer
        // completes.
        EXPECT_EQ(server->requests, requests + 1) << body;
    }

    server->Answer(R"({"ts_int":1700000000})");
    const double answeredAt = Time::realNow();
    EXPECT_EQ(ServerTime::Get(), 1700000000);
    PlayUntil(answeredAt + 3.5);
    EXPECT_EQ(ServerTime::Get(), 1700000003);
}

}  // namespace
}  // namespace velmora
