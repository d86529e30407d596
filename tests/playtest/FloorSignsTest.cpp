/*
 * Checks two signs that depend on where the player stands, the notice at a locked room and the
 * bubble over a waiting patient. Each test walks the player up to the sign and then away with the
 * joystick, looking at both moments, from a save that an earlier short session has prepared.
 */
#include "Runs.h"
#include "engine/core/World.h"
#include "presentation/labels/Label.h"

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

TEST(WaitingBubble, APatientWaitingForTheDoctorShowsItsBubbleWhileThePlayerPassesItsSeat) {
    const TempFolder folder;
    PlayOn(folder, "wait 1\n", kClock, std::nullopt);
    PlayOn(folder, "jump 1 1040\nwait 3\n", kClock, std::nullopt);
    // Makes a look that recounts from zero each time it runs, so the result is that of the last
    // look and not a running sum.
    const auto bubblesShown = [](int& count) {
        return [&count] {
            count = 0;
            // A bubble is switched on only while it shows.
            for (const Label* label : FindObjects<Label>()) {
                count += label->ReturnLabelEnum() == LabelEnum::PatientWaitingAtChairLabel ? 1 : 0;
            }
        };
    };
    int near = 0;
    PlayOn(folder, "wait 20\ngoto WaitingBubble\nwait 0.5\nkill\n", kClock + 60, std::nullopt, nullptr,
           bubblesShown(near));
    EXPECT_EQ(near, 1);
    // Starts at one so that the zero expected below can only come from a look that really ran.
    int away = 1;
    PlayOn(folder, "wait 20\ngoto WaitingBubble\nwait 0.5\nstick 1 1 2\nwait 1\nkill\n", kClock + 120, std::nullopt,
           nullptr, bubblesShown(away));
    EXPECT_EQ(away, 0);
}

}  // namespace
}  // namespace velmora::playtest
