#include "Runs.h"
#include "liveops/tasks/TaskManager.h"

namespace velmora::playtest {
namespace {

TEST(TaskChain, WithTasksOnThePlayedFloorsChainGoesPastTheUpgradeCardsWhoseStationsAreOff) {
    const TempFolder folder;
    int reached = 0;
    const Json played = PlayOn(folder, "autoplay floor\nreport\n", kClock, ConfigWith({{"ActivateTaskManager", 1}}),
                               nullptr, [&reached] { reached = TaskManager::Instance()->ReturnLastTaskIndex(); })
                            .back();
    EXPECT_EQ(played["steps_done"], played["steps_total"]);
    // Without the separate upgrades the station of the upgrade cards (the eighth and ninth) is off: they are passed
    // over, and the chain goes on past the bandages to the toilets.
    EXPECT_GE(reached, 11);
    EXPECT_EQ(played["errors"], 0);
}

}  // namespace
}  // namespace velmora::playtest
