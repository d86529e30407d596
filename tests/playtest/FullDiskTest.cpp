/*
 * Fills the disk during a stretch of play on the first floor and checks what later starts find.
 * Three looks at the running game are compared: the steps bought before the disk was full, those
 * bought while it was, and those a restart reads back. One restart uses a copy of the folder taken
 * before any change could be saved again, the other the folder itself after one more change.
 */
#include "NothingLost.h"
#include "engine/core/Log.h"
#include "support/FullDisk.h"

namespace velmora::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

TEST(FullDisk, PlayOnAFullDiskIsReportedHarmsNoEarlierSaveAndIsSavedOnceThereIsRoomAgain) {
    const TempFolder folder;
    PrepareFloor(folder, 1);
    Kept saved;
    PlayOn(folder, "autoplay steps 14\n", kClock, AllOffers(), nullptr, [&] { saved.Look(); });

    std::vector<std::string> reported;
    Kept onTheFullDisk;
    const TempFolder afterTheFullDisk;
    {
        std::ostringstream out;
        GameOptions game{.dataFolder = folder.path(), .seed = 2, .clock = kClock + 100};
        game.remoteConfig = AllOffers();
        Driver driver({.game = game}, out);
        const auto play = [&](const char* text) {
            std::istringstream script(text);
            try {
                driver.Play(ParseScript(script));
            } catch (const CommandFailed& failure) {
                ADD_FAILURE() << failure.what();
            }
        };
        play("wait 2\n");
        // The two strings of collected lines outlive the driver because they are declared outside
        // its block; errors logged during the opening wait are not among them.
        Log::OnMessage().Subscribe(Instantiate("Listener", [](GameObject&) {}),
                                   [&](LogLevel level, const std::string& line) {
                                       if (level == LogLevel::Error) reported.push_back(line);
                                   });
        {
            const velmora::FullDisk full;
            play("autoplay steps 18\n");
            // Read from the live game, not from the disk, so it includes steps that could not be
            // written.
            onTheFullDisk.Look();
        }
        // What a kill would leave now.
        CopyFolder(folder, afterTheFullDisk);
        // With room again, the next change saves the steps bought meanwhile too.
        play("autoplay steps 19\n");
    }
    EXPECT_THAT(reported, Contains(HasSubstr("could not be saved")));

    Kept restarted;
    PlayOn(afterTheFullDisk, "wait 2\n", kClock + 200, AllOffers(), nullptr, [&] { restarted.Look(); });
    // The copy need only hold what the earlier run had saved; steps bought on the full disk may be
    // absent.
    EXPECT_THAT(restarted.steps["1_Floor"], IsSupersetOf(saved.steps["1_Floor"]));
    EXPECT_THAT(LoggedErrors(afterTheFullDisk), IsEmpty());
    for (const auto& file : std::filesystem::directory_iterator(afterTheFullDisk.path()))
        EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("damaged")));

    Kept later;
    PlayOn(folder, "wait 2\n", kClock + 400, AllOffers(), nullptr, [&] { later.Look(); });
    EXPECT_THAT(later.steps["1_Floor"], IsSupersetOf(onTheFullDisk.steps["1_Floor"]));
}

}  // namespace
}  // namespace velmora::playtest
