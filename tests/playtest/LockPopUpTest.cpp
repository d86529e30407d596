/*
 * Moves a player to a locked room's door and compares two reports of one run: the level notice
 * must be among the texts in the first and gone in the second, after he walks off.
 */
#include "Runs.h"

namespace velmora::playtest {
namespace {

using testing::Contains;
using testing::Not;

TEST(LockPopUp, APlayerAtALockedRoomsDoorIsToldTheLevelItOpensAtUntilHeWalksAway) {
    const TempFolder folder;
    PlayOn(folder, "wait 1\n", kClock, std::nullopt);
    const std::vector<Json> reports =
        PlayOn(folder, "jump 1 1012\nwait 3\ngoto PopUp\nwait 1\nreport\nstick 0 -1 2\nwait 1\nreport\n", kClock,
               std::nullopt);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_THAT(reports[0]["texts"], Contains("REACH LEVEL 2 TO UNLOCK"));
    EXPECT_THAT(reports[1]["texts"], Not(Contains("REACH LEVEL 2 TO UNLOCK")));
}

}  // namespace
}  // namespace velmora::playtest
