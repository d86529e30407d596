/*
 * Tests when a cash offer is shown and withheld, measured on the server's clock, and how the cash
 * of a pack is rounded. A fake time server is put in place before the time is first asked for.
 * From then on the clock moves with the engine's steps, so a test reaches a later moment by
 * playing every frame up to it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>

#include "core/ServerTime.h"
#include "engine/Gameplay.h"
#include "liveops/offers/OfferPopup.h"
#include "liveops/offers/OfferTimerManager.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kStart = 1'000'000;
// The two lengths make a cycle of 400 seconds: 100 in which the offer shows, then 300 without it.
constexpr int kShow = 100;
constexpr int kWithhold = 300;

/// A time server that answers with the time it is set to, or fails while it has none.
class Clock final : public HttpClient {
public:
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override {
        // A failed answer leaves the server time unknown.
        if (!time) return done({.status = 500});
        // The doubled braces are fmt's escapes for single ones, so the body reads
        // {"ts_int":1000000} at the start.
        done({.status = HttpResponse::kOk, .body = fmt::format(R"({{"ts_int":{}}})", *time)});
    }
    std::optional<int> time = kStart;
};

class OfferWindowTest : public testing::Test {
protected:
    /// Starts with the server's clock at `time`, or failing to answer.
    void Begin(std::optional<int> time = kStart) {
        clock->time = time;
        Platform::Get().timeService = clock;
        Orvelin::remoteConfig().m_CashOfferShowTime = kShow;
        Orvelin::remoteConfig().m_CashOfferDelayTime = kWithhold;
        timers = &GameObject::Create("Timers").AddComponent<OfferTimerManager>();
        // The result is dropped; the call is made for its effect, and the frames after it give the
        // clock time to settle.
        ServerTime::Get();
        Pass(0.1);
    }

    void Pass(double seconds) {
        // A negative length plays no frames, so At() can only move forward.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    /// Moves the server's clock to `seconds` after the start.
    void At(int seconds) { Pass(kStart + seconds - ServerTime::Get()); }

    Engine engine;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    OfferTimerManager* timers = nullptr;
};

TEST_F(OfferWindowTest, TheCashPackIsOfferedInsideEachShowWindowOnlyAndWithheldAfterAPurchase) {
    Begin();
    EXPECT_TRUE(timers->CanActivateCashOffer());
    timers->SaveCashOfferActivationTime();
    // Read back rather than assumed to be kStart, because frames have already passed.
    const int stamp = timers->m_CashOfferActivationTime;
    ASSERT_GT(stamp, 0);
    struct Case {
        int secondsAfterStamp;
        bool offered;
        int left;
    };
    // Offered strictly inside (T + k * 400, T + k * 400 + 100); the left time is a whole window outside one.
    for (const Case& step : {Case{1, true, kShow - 1}, Case{99, true, 1}, Case{100, false, kShow},
                             Case{399, false, kShow}, Case{400, false, kShow}, Case{450, true, 50}}) {
        // At 450 the second window, which opened at 400, has run for 50 of its 100 seconds. At
        // exactly 400 it isn't open yet.
        At(stamp - kStart + step.secondsAfterStamp);
        SCOPED_TRACE(step.secondsAfterStamp);
        EXPECT_EQ(timers->CanActivateCashOffer(), step.offered);
        EXPECT_EQ(timers->ReturnCashOfferLeftTime(), step.left);
    }
    timers->DelayCashOfferShowTimeAfterPurchase();
    const int bought = ServerTime::Get();
    At(bought - kStart + kWithhold - 1);
    EXPECT_FALSE(timers->CanActivateCashOffer());
    // The purchase starts a new wait of 300 seconds, and the offer returns after it. The margin of
    // 10 keeps clear of the opening moment, which doesn't count as inside.
    At(bought - kStart + kWithhold + 10);
    EXPECT_TRUE(timers->CanActivateCashOffer());
}

TEST_F(OfferWindowTest, NoWindowIsStampedWhileTheServerClockIsUnknown) {
    Begin(std::nullopt);
    ASSERT_EQ(ServerTime::Get(), ServerTime::kUnknown);
    OfferTimerManager& unsure = *timers;
    unsure.SaveCashOfferActivationTime();
    unsure.SaveFirstStartedPackActivationTime();
    unsure.DelayCashOfferShowTimeAfterPurchase();
    // The stamps keep their 0, so the value for an unknown time never passes for a real one.
    EXPECT_EQ(unsure.m_CashOfferActivationTime, 0);
    EXPECT_EQ(unsure.m_StartedPackActivationTime, 0);
}

TEST(OfferCash, PacksRoundTheirCashUpToTheNextFiveHundred) {
    for (const auto& [cash, rounded] :
         {std::pair{2400, 2500}, {2600, 3000}, {3000, 3000}, {2500, 2500}, {1, 500}, {0, 0}}) {
        // Exact multiples such as 2500 and 3000 stay as they are, and 0 doesn't become 500.
        EXPECT_EQ(RoundUpToFiveHundred(cash), rounded) << cash;
    }
}

}  // namespace
}  // namespace velmora
