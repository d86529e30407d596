#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "content/floor/SecondFloorSteps.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "support/TempFolder.h"

namespace velmora::playtest {
namespace {

using Json = nlohmann::json;

/// One run on the folder: the reports it printed.
std::vector<Json> PlayRun(const TempFolder& folder, const std::string& script) {
    std::istringstream text(script);
    std::ostringstream out;
    Driver driver({.game = {.dataFolder = folder.path(), .seed = 1, .clock = 1'700'000'000}}, out);
    try {
        EXPECT_EQ(driver.Play(ParseScript(text)), Ending::Played) << script;
    } catch (const CommandFailed& failure) {
        ADD_FAILURE() << failure.what();
    }
    driver.Quit();
    std::vector<Json> reports;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) reports.push_back(Json::parse(line));
    return reports;
}

// A returning player rides up from a finished ground floor, and plays the X-ray's level: the free finds, the mixer
// and its lesson, the coloured ointments with their paints, on what the X-ray's patients pay.
TEST(SecondFloorAutoplay, ArrivesByTheElevatorAndPlaysTheXrayLevelOnItsPatientsCash) {
    constexpr double kMostSecondsBetweenSteps = 8 * 60;
    const TempFolder folder;
    PlayRun(folder, "wait 1\n");
    const int firstLevel = static_cast<int>(content::SecondFloorSteps().at(0).steps.size());
    const std::vector<Json> reports =
        PlayRun(folder, fmt::format("jump 1 end\nride 2\nautoplay steps {}\nreport\n", firstLevel));
    ASSERT_EQ(reports.size(), 1u);
    const Json& report = reports.front();
    EXPECT_EQ(report["scene"], "2_Floor");
    EXPECT_GE(report["steps_done"], firstLevel);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_LT(report["longest_gap_seconds"], kMostSecondsBetweenSteps);
    EXPECT_GT(report["made"].value("Ointment", 0), 0) << report["made"];
    EXPECT_GT(report["healed"].value("PacientTreatment", 0), 0) << report["healed"];
}

// Nobody plays the finished floor: the laboratories' workers print and mix, the storage worker shelves the limbs and
// the coloured ointments from the trays, and the nurse carries them to the benches and the X-ray's chairs.
TEST(SecondFloorAutoplay, OnAFinishedFloorTheWorkersFitLimbsAndServeTheXraysChairsWithNobodyPlaying) {
    const TempFolder folder;
    PlayRun(folder, "wait 1\n");
    const std::vector<Json> reports = PlayRun(folder, "jump 2 end\nwait 300\nreport\n");
    ASSERT_EQ(reports.size(), 1u);
    const Json& report = reports.front();
    EXPECT_EQ(report["errors"], 0);
    EXPECT_TRUE(report["carried"].empty());
    for (const char* kind : {"ArmPrinted", "LegPrinted", "ArmGoldPrinted", "LegGoldPrinted", "Ointment_Color_1"}) {
        EXPECT_GT(report["made"].value(kind, 0), 0) << kind << " in " << report["made"];
    }
    for (const char* spot : {"ProthesisTreatment", "PacientTreatment"}) {
        EXPECT_GT(report["healed"].value(spot, 0), 0) << spot << " in " << report["healed"];
    }
}

}  // namespace
}  // namespace velmora::playtest
