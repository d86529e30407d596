/*
 * Follows the elevator button through several sessions on one save folder: hidden on a new game,
 * shown once the first floor is finished, and usable on the second. The camera's flight is judged
 * by comparing its distance to the elevator with its distance to the player when a run ends. Each
 * session builds on the save of the one before, so their order matters.
 */
#include "Runs.h"
#include "engine/core/Math.h"
#include "engine/ui/FloatingJoystick.h"
#include "production/elevator/Elevator.h"
#include "production/player/CameraHolder.h"
#include "production/player/PlayerController.h"

namespace velmora::playtest {
namespace {

using testing::HasSubstr;

TEST(ElevatorButton, ShowsOnceAnotherFloorIsOpenAndItsPressFliesTheCameraToTheElevatorAndBack) {
    const TempFolder folder;
    PlayOn(folder, "wait 1\n", kClock, std::nullopt);
    std::string failed;
    PlayOn(folder, "wait 3\ntap ElevatorButton\n", kClock, std::nullopt, &failed);
    EXPECT_THAT(failed, HasSubstr("is hidden")) << "nowhere to go yet";

    // The floor finished: the button comes.
    const auto distances = [](float& toElevator, float& toPlayer) {
        // Captures references to the caller's floats, not to locals, so the returned look can
        // still write to them after this lambda has ended.
        return [&toElevator, &toPlayer] {
            const Vec3 camera = FindObject<CameraHolder>()->transform().position();
            toElevator = Distance(camera, FindObject<ElevatorController>()->transform().position());
            toPlayer = Distance(camera, FindObject<PlayerController>()->transform().position());
        };
    };
    float toElevator = 0;
    float toPlayer = 0;
    PlayOn(folder, "jump 1 end\nwait 3\ntap Collect\nwait 3\ntap Close\nwait 1\n", kClock, std::nullopt);
    // Stops one second after the tap, while the camera is still away from the player; the next run
    // waits five seconds, so the flight back is over too.
    PlayOn(folder, "wait 3\ntap ElevatorButton\nwait 1\nkill\n", kClock + 60, std::nullopt, nullptr,
           distances(toElevator, toPlayer));
    EXPECT_LT(toElevator, toPlayer) << "the camera is over the elevator";
    bool joystick = false;
    PlayOn(folder, "wait 3\ntap ElevatorButton\nwait 5\n", kClock + 120, std::nullopt, nullptr,
           [&toElevator, &toPlayer, &joystick, distances] {
               distances(toElevator, toPlayer)();
               joystick = FindObject<ui::FloatingJoystick>()->enabled();
           });
    EXPECT_GT(toElevator, toPlayer) << "and back with the player";
    EXPECT_TRUE(joystick);

    // Upstairs the way down is open at once.
    PlayOn(folder, "wait 3\nride 2\nwait 6\ntap Close\nwait 1\ntap ElevatorButton\n", kClock + 180, std::nullopt);
}

}  // namespace
}  // namespace velmora::playtest
