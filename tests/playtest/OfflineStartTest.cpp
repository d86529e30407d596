/*
 * Starts the game with no hosts or token in the environment and checks that the first floor is up
 * quickly and that the server time then runs with the game's. One driver plays the scripts in
 * turn, so time carries on between them, and its printed report is parsed after it has quit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/ServerTime.h"
#include "engine/core/Time.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace velmora::playtest {
namespace {

constexpr std::int64_t kClock = 1'700'000'000;

TEST(OfflineStartTest, WithoutSettingsOrNetworkTheFirstFloorOpensAtOnceAndTheServerClockRuns) {
    // Cleared before the driver is built, so settings of the machine running the test cannot reach
    // the game.
    for (const char* setting : {"VELMORA_CONFIG_HOST", "VELMORA_TIME_HOST", "VELMORA_APP_TOKEN"}) ::unsetenv(setting);
    const TempFolder folder;
    std::ostringstream out;
    Driver driver({.game = {.dataFolder = folder.path(), .seed = 1, .clock = kClock}}, out);
    const auto play = [&](const char* text) {
        std::istringstream script(text);
        ASSERT_EQ(driver.Play(ParseScript(script)), Ending::Played);
    };
    play("report\n");
    EXPECT_LT(Time::realNow(), 3.0) << "the loading screen waited for the network";
    // The first floor's first frame asks; the answer comes on a later one.
    play("wait 1\n");
    const int opened = ServerTime::Get();
    EXPECT_NEAR(opened, kClock + Time::realNow(), 2);
    play("wait 2\n");
    // Two seconds waited may show as one to three, since the server time is compared in whole
    // seconds.
    EXPECT_NEAR(ServerTime::Get() - opened, 2, 1);
    driver.Quit();

    std::istringstream lines(out.str());
    std::string first;
    ASSERT_TRUE(std::getline(lines, first));
    const auto report = nlohmann::json::parse(first);
    EXPECT_EQ(report["scene"], "1_Floor");
    EXPECT_EQ(report["errors"], 0);
}

}  // namespace
}  // namespace velmora::playtest
