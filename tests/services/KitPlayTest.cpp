/*
 * Plays the whole kit on the local services frame by frame, first through ad pacing and then
 * through pauses of the game. The tests drive the public calls, quit, and then read back the
 * journal to check the order, parameters and numbering of the reported events. Waiting is done in
 * game time, by stepping the engine, so a test must pass frames before it can expect an ad or a
 * session to change. Both tests share a fixture that holds the data folder and the running kit.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "services/KitRun.h"
#include "services/publisher/Orvelin.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using testing::ElementsAreArray;
using testing::IsSupersetOf;

// Frames of a quarter second keep the clock exact, so that a pause ends on the frame it should.
constexpr double kFrame = 0.25;

std::vector<std::string> Names(const std::vector<nlohmann::ordered_json>& lines) {
    std::vector<std::string> names;
    names.reserve(lines.size());
    for (const auto& line : lines) names.push_back(line["name"]);
    return names;
}

// Gives the keys in the order in which they were written, because `ordered_json` keeps insertion
// order. The parameter checks below depend on that.
std::vector<std::string> Keys(const nlohmann::ordered_json& values) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values.items()) keys.push_back(key);
    return keys;
}

/// `expected` in this order, each perhaps with others between.
void ExpectInOrder(const std::vector<std::string>& names, const std::vector<std::string>& expected) {
    // The search resumes one past the last match, so a name listed twice needs two separate
    // occurrences. The first test lists "ad_request" three times and so needs three of them.
    auto next = names.begin();
    for (const std::string& name : expected) {
        next = std::find(next, names.end(), name);
        // Returns from this function on failure, which keeps the increment below from stepping
        // past the end.
        ASSERT_NE(next, names.end()) << name << " in order among " << testing::PrintToString(names);
        ++next;
    }
}

class KitPlayTest : public testing::Test {
protected:
    void StartKit() {
        // Waits for a rewarded ad as well as for the kit, so a test can show one without a wait of
        // its own. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(run_.StepUntil([] { return Tessark::Initialized() && Orvelin::RewardedAvailable(); }, 30, kFrame));
    }

    /// Passes whole frames until the game's real time is `seconds`.
    void PassUntil(double seconds) {
        while (Time::realNow() + Time::kTolerance < seconds) run_.engine.Step(kFrame);
    }

    /// Shows an ad and passes the frames until it has been answered.
    template <class Show>
    void Watch(Show show) {
        // `show` receives the callback to call when its ad is over. If that happens within the
        // call itself, no frame is stepped.
        bool answered = false;
        show([&] { answered = true; });
        ASSERT_TRUE(run_.StepUntil([&] { return answered; }, 10, kFrame));
    }

    // Must stay ahead of `run_`: the folder has to exist when the run receives its path, and it is
    // destroyed after the run.
    TempFolder folder_;
    KitRun run_{folder_.path()};
};

TEST_F(KitPlayTest, InterstitialsWaitFortyFiveSecondsThenTheirIntervalAndARewardedAdHoldsThemBack) {
    StartKit();
    // One frame short of the limit, at 44.75 s, so that the two checks pin the change to a single
    // frame.
    PassUntil(45 - kFrame);
    EXPECT_FALSE(Orvelin::InterstitialAvailable()) << "not before 45 s";
    PassUntil(45);
    EXPECT_TRUE(Orvelin::InterstitialAvailable());

    Watch([](auto done) { Orvelin::ShowInterstitial("ad_interstitial_spend_money", done); });
    // The interval counts from the moment the ad was answered, not from the moment it was shown.
    // The check is false at 34.75 s after it and true at 35 s.
    const double dismissed = Time::realNow();
    PassUntil(dismissed + 35 - kFrame);
    EXPECT_FALSE(Orvelin::InterstitialAvailable()) << "within the interval";
    PassUntil(dismissed + 35);
    EXPECT_TRUE(Orvelin::InterstitialAvailable());

    bool earned = false;
    Watch([&](auto done) {
        // `done` is captured by copy because it is a parameter of the enclosing lambda, which has
        // returned by the time an ad that takes several frames is answered. `earned` lives in the
        // test and can be captured by reference.
        Orvelin::ShowRewarded("ad_rewarded_cash_ui", [&, done](bool reward) {
            earned = reward;
            done();
        });
    });
    EXPECT_TRUE(earned);
    const double rewarded = Time::realNow();
    // No frame passes between the end of the first rewarded ad and this request, so a replacement
    // has had no time to load. It accounts for the closing "ad_request" and "ad_nofill" in the
    // expected order.
    bool noFill = true;
    Orvelin::ShowRewarded("ad_rewarded_cash_ui", [&](bool reward) { noFill = !reward; });
    EXPECT_TRUE(noFill) << "the next one is still loading";
    // At 44.75 s after the reward the ordinary interval of 35 s is long over, so it is the reward
    // that still holds the interstitial back.
    PassUntil(rewarded + 45 - kFrame);
    EXPECT_FALSE(Orvelin::InterstitialAvailable()) << "within 45 s of a reward";
    PassUntil(rewarded + 45);
    EXPECT_TRUE(Orvelin::InterstitialAvailable());
    run_.Quit();

    const auto analytics = Journal(folder_.path(), "analytics");
    ExpectInOrder(Names(analytics),
                  {"first_game_start", "game_start", "consent_init", "consent_status", "ad_load_ok", "ad_request",
                   "ad_start", "ad_revenue", "ad_impression", "ad_complete", "ad_request", "ad_start",
                   "ad_reward_received", "ad_complete", "ad_request", "ad_nofill"});
    // These six keys lead the parameters of the events built through `with`, which appends to a
    // copy and leaves this list as it is.
    const std::vector<std::string> context = {"initial_config_version", "current_config_version", "adjust_id",
                                              "ua_campaign_type",       "session_event_id",       "session_id"};
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> keys = context;
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const std::vector<std::string> adInfo = {
        "ad_source",      "ad_unit_name",        "ad_format",   "country_code", "network_name", "network_placement",
        "waterfall_name", "waterfall_test_name", "creative_id", "currency",     "value"};
    // The order is context, `before`, ad information, `after`. For "ad_reward_received" that makes
    // 6 + 1 + 11 + 1 = 19 keys, with "placement_id" last.
    const auto withAdInfo = [&](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), adInfo.begin(), adInfo.end());
        before.insert(before.end(), after.begin(), after.end());
        return with(before);
    };
    // Lists the exact keys, in order, for the events it names; an event missing from this table is
    // not checked for its keys. "ad_load_failed" is written without `with` since it carries no
    // context, and having no "session_event_id" it also drops out of the numbering check.
    const std::map<std::string, std::vector<std::string>> parameters = {
        {"first_game_start", with({"main_level_num", "time_since_start"})},
        {"game_start", with({"main_level_num", "time_since_start", "tessark_version"})},
        {"consent_init", with({"time_since_start", "consent_type"})},
        {"consent_status", with({"time_since_start", "status"})},
        {"ad_request", with({"main_level_num", "ad_platform", "ad_type", "placement_id"})},
        {"ad_start", with({"main_level_num", "ad_platform", "ad_type", "placement_id"})},
        {"ad_complete", with({"main_level_num", "ad_platform", "ad_type", "placement_id"})},
        {"ad_nofill", with({"main_level_num", "ad_type", "placement_id"})},
        {"ad_revenue", withAdInfo({"ad_platform", "ad_type"}, {})},
        {"ad_impression", withAdInfo({"ad_platform", "ad_type"}, {})},
        {"ad_reward_received", withAdInfo({"ad_platform"}, {"placement_id"})},
        {"ad_load_ok",
         with({"ad_platform", "ad_type", "country_code", "waterfall_name", "waterfall_test_name", "waterfall_latency",
               "waterfall_response_count", "network_name", "network_placement", "ad_revenue", "ad_unit"})},
        {"firebase_init", with({"duration"})},
        {"iap_initialized", with({"time_since_start", "success", "attempt", "products_count"})},
        {"ad_load_failed",
         {"ad_platform", "ad_type", "country_code", "waterfall_name", "waterfall_test_name", "waterfall_latency",
          "waterfall_response_count"}},
    };
    // Carries the id of the previous numbered line. Starting from 0 forces the first one to be
    // positive.
    int lastEventId = 0;
    for (const auto& line : analytics) {
        const nlohmann::ordered_json& values = line["values"];
        if (const auto expected = parameters.find(line["name"]); expected != parameters.end()) {
            EXPECT_THAT(Keys(values), ElementsAreArray(expected->second)) << line["name"];
        }
        // The first start comes before its session does; one event of the kit's may be sent as two.
        if (!values.contains("session_event_id") || line["name"] == "first_game_start") continue;
        EXPECT_EQ(values["session_id"], 1) << line["name"];
        const int eventId = values["session_event_id"];
        if (line["name"] == "game_start") {
            EXPECT_EQ(eventId, 1);
        } else if (line["name"] == "ad_impression") {
            // An impression shares the id of the numbered line just before it. If "ad_revenue" had
            // id 7, "ad_impression" must have 7 too, and the next event 8 or more. Gaps are
            // allowed, repeats elsewhere are not.
            EXPECT_EQ(eventId, lastEventId);
        } else {
            EXPECT_GT(eventId, lastEventId) << line["name"];
        }
        lastEventId = eventId;
    }
    for (const auto& line : analytics) {
        if (line["name"] == "game_start") {
            EXPECT_EQ(line["values"]["tessark_version"], "0.28");
        }
        if (line["name"] == "ad_start" && line["values"]["ad_type"] == "interstitial") {
            EXPECT_EQ(line["values"]["placement_id"], "ad_interstitial_spend_money");
            EXPECT_EQ(line["values"]["ad_platform"], "applovinmax");
        }
    }

    std::vector<std::string> shown;
    for (const auto& line : Journal(folder_.path(), "publisher")) {
        // Collects both kinds into one list, so the comparison below also proves their order and
        // that the request without fill was not counted as shown.
        if (line["name"] == "int_shown" || line["name"] == "rew_shown") shown.push_back(line["values"]["context"]);
        if (line["name"] == "game_start") {
            // The context is a string that itself contains JSON, hence the search for a piece of
            // text with the number in quotes.
            EXPECT_THAT(line["values"]["context"].get<std::string>(), testing::HasSubstr(R"("session_nr":"1")"));
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ad_interstitial_spend_money", "ad_rewarded_cash_ui"}));
}

TEST_F(KitPlayTest, ABreakOfTwoMinutesStartsTheNextSessionAndAShorterOneDoesNot) {
    StartKit();
    // Passes the frames while paused, then steps one more after resuming so that the kit can react
    // to the return.
    const auto away = [&](double seconds) {
        run_.engine.SetPaused(true);
        run_.Pass(seconds, kFrame);
        run_.engine.SetPaused(false);
        run_.engine.Step(kFrame);
    };
    // 119 s is too short, 120 s is just long enough (480 frames of 0.25 s), and 60 s is again too
    // short. Together with the launch that makes two sessions.
    away(119);
    away(120);
    away(60);
    run_.Quit();

    std::vector<int> sessions;
    std::vector<int> eventIds;
    for (const auto& line : Journal(folder_.path(), "analytics")) {
        if (line["name"] != "game_start") continue;
        sessions.push_back(line["values"]["session_id"]);
        eventIds.push_back(line["values"]["session_event_id"]);
    }
    EXPECT_EQ(sessions, (std::vector{1, 2}));
    // Event numbering begins anew with a session, so both "game_start" lines have id 1.
    EXPECT_EQ(eventIds, (std::vector{1, 1}));
    EXPECT_EQ(Store().GetInt("game.session_number"), 2);
    const auto publisherNames = Names(Journal(folder_.path(), "publisher"));
    // The publisher is told of both sessions, though the process started once.
    EXPECT_EQ(std::count(publisherNames.begin(), publisherNames.end(), "app_start"), 2);
}

}  // namespace
}  // namespace velmora
