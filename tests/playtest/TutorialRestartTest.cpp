#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "content/floor/GroundFloorSteps.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "support/TempFolder.h"

namespace velmora::playtest {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t kClock = 1'700'000'000;

const std::vector<content::Step>& FirstLevel() {
    return content::GroundFloorSteps().front().steps;
}

/// Plays until the first level's step on that site is done, counting the steps the table puts before it.
std::string AfterStep(const std::string& site) {
    const auto& steps = FirstLevel();
    const auto found = std::ranges::find(steps, site, &content::Step::site);
    EXPECT_NE(found, steps.end()) << site;
    return "autoplay steps " + std::to_string(found - steps.begin() + 1) + "\n";
}

/// Plays a script on the folder; a played run then quits in order, a killed one leaves only what it had saved.
Json Play(const TempFolder& folder, const std::string& script, Ending ending) {
    std::istringstream text(script);
    std::ostringstream out;
    Driver driver({.game = {.dataFolder = folder.path(), .seed = 1, .clock = kClock}}, out);
    try {
        EXPECT_EQ(driver.Play(ParseScript(text)), ending) << script;
    } catch (const CommandFailed& failure) {
        ADD_FAILURE() << failure.what();
    }
    if (ending == Ending::Played) driver.Quit();
    std::string line;
    std::string last = "{}";
    for (std::istringstream lines(out.str()); std::getline(lines, line);) last = line;
    return Json::parse(last);
}

TEST(TutorialRestart, ARestartAtAnyPointOfTheFirstPlayGoesOnToTheEndOfTheFirstLevel) {
    // The taxi drops the player off some four seconds in; the key pad shows only once it has.
    const std::string riding = "wait 1\n";
    const std::string stopping = "wait 2.5\n";
    const std::string entranceOpen = "wait 6\ngoto KeySpot\nwait 3\n";
    const struct {
        std::string name;
        std::string script;
        Ending ending;
    } cases[] = {
        {"in the taxi", riding, Ending::Played},
        {"in the taxi, killed", riding + "kill\n", Ending::Killed},
        {"as the taxi stops", stopping, Ending::Played},
        {"the entrance open", entranceOpen, Ending::Played},
        {"the entrance open, killed", entranceOpen + "kill\n", Ending::Killed},
        {"the office lesson", AfterStep("OfficeLesson"), Ending::Played},
        {"bags taken", AfterStep("PickUpBags"), Ending::Played},
        {"bags fed", AfterStep("FeedBags"), Ending::Played},
        {"bottles taken", AfterStep("PickUpBottles"), Ending::Played},
        {"bottles fed", AfterStep("FeedBottles"), Ending::Played},
        {"pills taken", AfterStep("PickUpPills"), Ending::Played},
        {"pills handed over", AfterStep("HandOverLesson"), Ending::Played},
        {"cash collected", AfterStep("CashLesson"), Ending::Played},
        {"cash collected, killed", AfterStep("CashLesson") + "kill\n", Ending::Killed},
        // The first pad is on offer from the press on, and is paid with the first cash.
        {"the first pad bought",
         AfterStep("CashLesson") + "autoplay steps " + std::to_string(FirstLevel().size() - 1) + "\n", Ending::Played},
    };
    const std::string toTheEnd = "autoplay steps " + std::to_string(FirstLevel().size()) + "\nwait 1\nreport\n";
    for (const auto& [name, script, ending] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        Play(folder, script, ending);
        const Json report = Play(folder, toTheEnd, Ending::Played);
        EXPECT_EQ(report.value("level", 0), 2);
        EXPECT_EQ(report.value("errors", -1), 0);
    }
}

}  // namespace
}  // namespace velmora::playtest
