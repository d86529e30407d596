#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "services/publisher/DefaultGameConfig.h"
#include "support/TempFolder.h"

namespace velmora::playtest {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::Not;

constexpr std::int64_t kClock = 1'700'000'000;
constexpr std::int64_t kTwoDays = 172'800;
/// The default configuration, with every pack's button shown at once, without its window.
std::string AllOffers() {
    Json document = Json::parse(kDefaultGameConfig);
    document["game_config"]["ActivateAllOffers"] = 1;
    return document.dump();
}

/// One run of the game on the folder: the script's reports. A command that fails ends the run: `failed`, when given,
/// hears why, and otherwise the test fails.
std::vector<Json> PlayOn(const TempFolder& folder, const std::string& script, std::int64_t clock = kClock,
                         std::optional<std::string> config = AllOffers(), std::string* failed = nullptr) {
    std::istringstream text(script);
    std::ostringstream out;
    GameOptions game{.dataFolder = folder.path(), .seed = 1, .clock = clock};
    game.remoteConfig = std::move(config);
    Driver driver({.game = game}, out);
    Ending ending = Ending::Killed;
    try {
        ending = driver.Play(ParseScript(text));
    } catch (const CommandFailed& failure) {
        if (!failed) ADD_FAILURE() << failure.what();
        if (failed) *failed = failure.what();
    }
    if (ending == Ending::Played) driver.Quit();
    std::vector<Json> reports;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) reports.push_back(Json::parse(line));
    return reports;
}

TEST(OfferPurchase, APackPaidForIsGrantedExactlyOnceAlsoWhenTheGameIsKilledBeforeItsDelivery) {
    const TempFolder folder;
    const Json before = PlayOn(folder, "wait 1\nreport\n").back();
    // Paid in the store, and killed before the store could hand the pack over.
    PlayOn(folder, "tap CashPackButton\nwait 1\ntap $7.99\nwait 1\ntap Buy\nkill\n");
    const Json delivered = PlayOn(folder, "wait 2\nreport\n").back();
    EXPECT_EQ(delivered["cash"].get<int>() - before["cash"].get<int>(), 10'000);
    EXPECT_EQ(delivered["errors"], 0);
    const Json later = PlayOn(folder, "wait 2\nreport\n").back();
    EXPECT_EQ(later["cash"], delivered["cash"]);
}

TEST(OfferPurchase, ACancelledPurchaseGrantsNothingAndLeavesThePopUpToBeClosed) {
    const TempFolder folder;
    const std::vector<Json> reports = PlayOn(folder,
                                             "wait 1\nreport\ntap WelcomeBackButton\nwait 1\ntap $5.99\nwait 1\n"
                                             "tap Cancel\nwait 1\nreport\ntap Close\nwait 1\nreport\n");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1]["cash"], reports[0]["cash"]);
    EXPECT_EQ(reports[1]["tickets"], reports[0]["tickets"]);
    EXPECT_THAT(reports[1]["texts"], Contains("Welcome back!"));
    EXPECT_THAT(reports[2]["texts"], Not(Contains("Welcome back!")));
    // The joystick is back: the player walks.
    const Json walked = PlayOn(folder, "stick 0 1 1\nreport\n").back();
    EXPECT_NE(walked["player"], reports[2]["player"]);
}

TEST(OfferPurchase, TheStarterPackTakesAwayTheAdsAndItsOwnButtonAndIsNotGrantedAgainByARestore) {
    const TempFolder folder;
    const Json before = PlayOn(folder, "wait 1\nreport\n").back();
    PlayOn(folder, "tap StarterPackButton\nwait 1\ntap $7.99\nwait 1\ntap Buy\nwait 3\n");
    const Json after = PlayOn(folder, "wait 2\nreport\n", kClock + 10, std::nullopt).back();
    EXPECT_EQ(after["cash"].get<int>() - before["cash"].get<int>(), 10'000);
    EXPECT_EQ(after["tickets"].get<int>() - before["tickets"].get<int>(), 20);
    EXPECT_EQ(after["gems"].get<int>() - before["gems"].get<int>(), 100);
    EXPECT_THAT(after["texts"], Not(Contains("Test banner")));
    EXPECT_EQ(after["components"].value("StartedPack", 0), 1);
}

TEST(OfferPurchase, TheWelcomeBackPackOpensAfterTwoDaysAwayAndNotBefore) {
    const TempFolder folder;
    PlayOn(folder, "wait 2\n", kClock, std::nullopt);
    const Json soon = PlayOn(folder, "wait 2\nreport\n", kClock + kTwoDays - 1, std::nullopt).back();
    EXPECT_THAT(soon["texts"], Not(Contains("Welcome back!")));
    const Json away = PlayOn(folder, "wait 2\nreport\n", kClock + 2 * kTwoDays, std::nullopt).back();
    EXPECT_THAT(away["texts"], Contains("Welcome back!"));
}

TEST(OfferPurchase, TheStarterPacksButtonShowsFromTheEleventhPurchaseForItsWindowOnly) {
    Json document = Json::parse(kDefaultGameConfig);
    document["game_config"]["m_StartedPackShowTime"] = 1200;
    document["game_config"]["StarterPackFirstShow"] = 0;
    const TempFolder folder;
    std::string failed;
    PlayOn(folder, "autoplay steps 30\ntap StarterPackButton\nwait 1\ntap Close\nwait 1201\ntap StarterPackButton\n",
           kClock, document.dump(), &failed);
    EXPECT_THAT(failed, testing::HasSubstr("line 6 (tap StarterPackButton): the button"));
    EXPECT_THAT(failed, testing::HasSubstr("is hidden"));
}

}  // namespace
}  // namespace velmora::playtest
