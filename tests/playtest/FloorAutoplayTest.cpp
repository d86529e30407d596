#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/unlock/PurchareArea.h"
#include "engine/core/World.h"
#include "playtest/Runs.h"

namespace velmora::playtest {
namespace {

/// The price of every cash pad of the floor, which autoplay pays from what the patients pay.
int PadPrices() {
    int total = 0;
    for (const PurchareArea* pad : FindAllObjects<PurchareArea>()) total += pad->ReturnPurchareCost();
    return total;
}

int Sum(const Json& counts) {
    int total = 0;
    for (const auto& [name, count] : counts.items()) total += count.get<int>();
    return total;
}

class FloorAutoplayTest : public testing::TestWithParam<int> {};

// Each floor is played to its end from the save that finishing the floor below leaves: the floor's every step bought,
// with no error, on cash that its own patients paid.
TEST_P(FloorAutoplayTest, PlaysTheFloorToItsEndOnItsPatientsCash) {
    const int floor = GetParam();
    const TempFolder folder;
    std::string arrive;
    if (floor > 1) {
        // The intro leaves the player outside the ground floor; the jump then opens the floor below whole.
        PlayOn(folder, "wait 1\n", kClock, std::nullopt);
        arrive = fmt::format("jump {} end\nride {}\n", floor - 1, floor);
    }
    int prices = 0;
    const std::vector<Json> reports = PlayOn(folder, arrive + "report\nautoplay floor\nreport\n", kClock, std::nullopt,
                                             nullptr, [&] { prices = PadPrices(); });
    ASSERT_EQ(reports.size(), 2u);
    const Json& arrival = reports.front();
    const Json& end = reports.back();
    EXPECT_EQ(end["scene"], fmt::format("{}_Floor", floor));
    EXPECT_EQ(end["errors"], 0);
    EXPECT_EQ(end["steps_done"], end["steps_total"]);
    EXPECT_EQ(end["gems"], 0);
    // The wallet that arrived could not have paid for the floor: the rest came from patients healed here.
    EXPECT_LT(arrival["cash"].get<int>(), prices);
    EXPECT_GT(Sum(end["healed"]), 0) << end["healed"];
    EXPECT_GT(Sum(end["made"]), 0) << end["made"];
}

INSTANTIATE_TEST_SUITE_P(EveryFloor, FloorAutoplayTest, testing::Range(1, 5),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Floor{}", info.param); });

}  // namespace
}  // namespace velmora::playtest
