#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "content/floor/GroundFloorSteps.h"
#include "core/unlock/PurchareArea.h"
#include "engine/core/World.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "presentation/tutorial/emergency/EmergencyTutorialManager.h"
#include "support/TempFolder.h"

namespace velmora::playtest {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t kClock = 1'700'000'000;

/// The ground floor's first cash pad, which its crates and dirt piles lead to.
const PurchareArea* FirstPad() {
    for (const PurchareArea* pad : FindAllObjects<PurchareArea>()) {
        if (pad->gameObject().parent() && pad->gameObject().parent()->name() == "PillShelf") return pad;
    }
    return nullptr;
}

/// What a run printed, and the first pad as the run left it.
struct Played {
    std::vector<Json> reports;
    int padLeft = -1;
    float padPaid = -1;
    int padPrice = -1;
    /// Whether the emergency department's lesson was done.
    bool emergencyLessonDone = false;

    const Json& last() const { return reports.back(); }
};

/// How many of the ground floor's steps are done once the step on that site is, in table order.
int StepsThrough(const std::string& site) {
    int count = 0;
    for (const content::Level& level : content::GroundFloorSteps()) {
        for (const content::Step& step : level.steps) {
            ++count;
            if (step.site == site) return count;
        }
    }
    ADD_FAILURE() << "no step on " << site;
    return count;
}

Played Play(const TempFolder& folder, const std::string& script, Ending ending = Ending::Played) {
    std::istringstream text(script);
    std::ostringstream out;
    Played run;
    Driver driver({.game = {.dataFolder = folder.path(), .seed = 1, .clock = kClock}}, out);
    try {
        EXPECT_EQ(driver.Play(ParseScript(text)), ending) << script;
    } catch (const CommandFailed& failure) {
        ADD_FAILURE() << failure.what();
    }
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) run.reports.push_back(Json::parse(line));
    if (const PurchareArea* pad = FirstPad()) {
        run.padLeft = pad->ReturnUnlcokAreaCost();
        run.padPaid = pad->paid();
        run.padPrice = pad->ReturnPurchareCost();
    }
    for (const EmergencyTutorialManager* lesson : FindAllObjects<EmergencyTutorialManager>())
        run.emergencyLessonDone = lesson->IsUnlcokedArea();
    // A killed run leaves only what it had saved.
    if (ending == Ending::Played) driver.Quit();
    if (run.reports.empty()) run.reports.emplace_back(Json::object());
    return run;
}

TEST(Autoplay, PlaysBothLevelsOfAFreshFloorOnCashFromItsPilesAndItsPatients) {
    const TempFolder folder;
    // The first level follows the tutorial: the taxi, the locked entrance, the free finds, the first patient at the
    // desk, the press and its lessons, the hand-over and the cash, two pads. Every coin is a patient's.
    const auto& levels = content::GroundFloorSteps();
    const int firstLevel = static_cast<int>(levels.at(0).steps.size());
    const int bothLevels = firstLevel + static_cast<int>(levels.at(1).steps.size());
    // A free find of the next level may be taken before the last pad of this one: a few steps' leeway.
    constexpr int kLeeway = 4;
    ASSERT_GT(static_cast<int>(levels.at(2).steps.size()), kLeeway);
    const Played run = Play(folder, fmt::format("autoplay steps {}\nreport\nautoplay steps {}\nwait 5\nreport\n",
                                                firstLevel, bothLevels + kLeeway));
    ASSERT_EQ(run.reports.size(), 2u);
    EXPECT_GE(run.reports.front()["steps_done"], firstLevel);
    const Json& report = run.last();
    EXPECT_GE(report["steps_done"], bothLevels);
    EXPECT_EQ(report["level"], 3);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["gems"], 0);
    EXPECT_GT(report["made"].value("Pill", 0), 0) << report["made"];
    EXPECT_GT(report["healed"].value("PacientTreatment", 0), 0) << report["healed"];
}

TEST(Autoplay, MeetsTheAmbulancesGivesFirstAidAndPushesThePatientOnToABed) {
    const TempFolder folder;
    // The emergency department opens with the laboratory; its lesson leads the first patient from the ambulance to a
    // bay, to first aid from the cabinet, and on to a ward bed.
    const int throughTheLesson = StepsThrough("EmergencyLesson");
    // Its patient may wait a while for a ward bed, which the office's hard cases take too.
    const Played run = Play(folder, fmt::format("autoplay steps {}\nautoplay minutes 2\nreport\n", throughTheLesson));
    const Json& report = run.last();
    EXPECT_TRUE(run.emergencyLessonDone);
    EXPECT_GE(report["steps_done"], throughTheLesson);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_GT(report["made"].value("Andrenaline", 0), 0) << report["made"];
}

TEST(Autoplay, ClosesAPopUpThatCoversTheScreenBeforePlaying) {
    const TempFolder folder;
    const Played run = Play(folder, "tap OptionsButton\nwait 1\nreport\nautoplay steps 3\nreport\n");
    ASSERT_EQ(run.reports.size(), 2u);
    EXPECT_THAT(run.reports.front()["texts"], testing::Contains("Settings"));
    EXPECT_THAT(run.last()["texts"], testing::Not(testing::Contains("Settings")));
    EXPECT_EQ(run.last()["steps_done"], 3);
}

/// Plays the tutorial to its first cash, reports the wallet, then pays part of the first pad.
constexpr const char* kUpToThePad = R"(
autoplay steps 16
wait 1
report
goto PurchareArea
wait 0.3
)";
constexpr const char* kLeaveThePad = "stick 0 -1 0.6\nwait 2\nreport\n";

TEST(Autoplay, ARestartFindsTheStepsTheWalletAndAPartlyPaidPadAsTheFirstRunLeftThem) {
    const struct {
        const char* name;
        std::string script;
        Ending ending;
        /// Left in order, or killed after the pad had saved what it got.
        bool endSaved;
    } cases[] = {
        {"quit after leaving the pad", std::string(kUpToThePad) + kLeaveThePad, Ending::Played, true},
        {"killed after leaving the pad", std::string(kUpToThePad) + kLeaveThePad + "kill\n", Ending::Killed, true},
        {"killed on the pad, coins in flight", std::string(kUpToThePad) + "report\nkill\n", Ending::Killed, false},
    };
    for (const auto& [name, script, ending, endSaved] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const Played first = Play(folder, script, ending);
        ASSERT_GE(first.reports.size(), 2u);
        const int walletBeforeThePad = first.reports.front()["cash"];
        ASSERT_GT(first.padPaid, 0);
        ASSERT_GT(first.padLeft, 0);

        const Played second = Play(folder, "wait 1\nreport\n");
        EXPECT_EQ(second.last()["steps_done"], first.last()["steps_done"]);
        // Whatever the last save caught, the wallet and the pad caught it together: cash moved onto the pad is
        // neither lost nor counted twice. Patients may have paid on the way to the pad, after the first report.
        const auto held = [](const Played& run) {
            return run.last()["cash"].get<int>() + static_cast<int>(run.padPaid);
        };
        EXPECT_GE(held(second), walletBeforeThePad);
        EXPECT_LE(held(second), held(first));
        EXPECT_EQ(second.padLeft + static_cast<int>(second.padPaid), second.padPrice);
        if (endSaved) {
            EXPECT_EQ(held(second), held(first));
            EXPECT_EQ(second.last()["cash"], first.last()["cash"]);
            EXPECT_EQ(second.padLeft, first.padLeft);
        }
    }
}

}  // namespace
}  // namespace velmora::playtest
