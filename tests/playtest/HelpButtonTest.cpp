/*
 * Checks a button that stays hidden until enough has been bought, and the camera flight it starts.
 * The runs share one folder, so the purchases made by the jump carry over to the two that measure
 * the flight. Those play the same opening, and one is killed in mid-flight while the other waits
 * for the return.
 */
#include "Runs.h"
#include "engine/core/Math.h"
#include "engine/ui/FloatingJoystick.h"
#include "production/player/CameraHolder.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {
namespace {

using testing::HasSubstr;

TEST(HelpButton, ShowsAfterEnoughPurchasesAndFliesTheCameraToTheNextStepAndBackOnce) {
    const TempFolder folder;
    PlayOn(folder, "wait 1\n", kClock, std::nullopt);
    std::string failed;
    PlayOn(folder, "wait 3\ntap HelpButton\n", kClock, std::nullopt, &failed);
    EXPECT_THAT(failed, HasSubstr("is hidden")) << "nothing bought yet";

    PlayOn(folder, "jump 1 1040\nwait 3\n", kClock, std::nullopt);
    const auto cameraFromPlayer = [](float& distance, bool& joystick) {
        return [&distance, &joystick] {
            distance = Distance(FindObject<CameraHolder>()->transform().position(),
                                FindObject<PlayerController>()->transform().position());
            joystick = FindObject<ui::FloatingJoystick>()->enabled();
        };
    };
    // These start values fail the checks below if a look never runs: 0 is not greater than 0 + 3,
    // and each flag begins opposite to what is expected.
    float away = 0;
    bool joystickAway = true;
    // A second press during the flight starts no second one.
    PlayOn(folder, "wait 1\ntap HelpButton\nwait 1.2\ntap HelpButton\nkill\n", kClock + 60, std::nullopt, nullptr,
           cameraFromPlayer(away, joystickAway));
    float back = 0;
    bool joystickBack = false;
    PlayOn(folder, "wait 1\ntap HelpButton\nwait 1.2\ntap HelpButton\nwait 5\n", kClock + 120, std::nullopt, nullptr,
           cameraFromPlayer(back, joystickBack));
    EXPECT_GT(away, back + 3) << "the camera went to the step, and came back to the player";
    EXPECT_FALSE(joystickAway) << "while it is over the step";
    EXPECT_TRUE(joystickBack);
}

}  // namespace
}  // namespace velmora::playtest
