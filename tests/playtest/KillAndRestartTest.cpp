/*
 * Kills the game at random moments and checks that each new start on the same folder still has the
 * bought steps and goods. Every run first looks at what it found, compares that with what the
 * earlier runs held when killed, and then plays a random script to its own kill. A second test
 * looks at the piles after time away, and asks that none beside an unbought station holds bills.
 */
#include <random>

#include "NothingLost.h"
#include "core/money/ClientPayMoney.h"

namespace velmora::playtest {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// A stretch of play of random kind and length: autoplay, or a fumbling hand that may buy products. The last one of a
/// run ends at a random frame, where the run is killed.
std::string RandomPlay(std::mt19937& chance) {
    std::uniform_real_distribution<double> share(0, 1);
    std::string script;
    for (int piece = std::uniform_int_distribution(1, 3)(chance); piece > 0; --piece) {
        if (share(chance) < 0.6) {
            // Between 0.05 and 3.05 minutes: a share of 0.5 gives 1.55. The lower bound keeps a
            // piece from being empty.
            script += fmt::format("autoplay minutes {:.4f}\n", 0.05 + 3 * share(chance));
        } else {
            script += fmt::format("random {:.4f}\n", 1 + 40 * share(chance));
        }
    }
    return script + "kill\n";
}

TEST(KillAndRestart, EachRestartAfterAKillAtARandomMomentKeepsTheBoughtStepsAndProductsAndPlaysOn) {
    const int killsPerFloor = LongForm() ? 50 : 2;
    // The fixed seed repeats the same plays. The generator is shared by the floors, so changing
    // the number of kills also changes the scripts of the later floors.
    std::mt19937 chance(11);
    for (int floor = 1; floor <= 4; ++floor) {
        SCOPED_TRACE(fmt::format("floor {}", floor));
        const TempFolder folder;
        PrepareFloor(folder, floor);
        // Empty for a new floor, so the first run has nothing to lose. Look() only adds, so steps
        // held at any kill are demanded of every later start on that floor.
        Kept atKill;
        for (int run = 0; run < killsPerFloor; ++run) {
            const std::string play = RandomPlay(chance);
            SCOPED_TRACE(fmt::format("run {} after a kill: {}", run, play));
            std::ostringstream out;
            GameOptions game{
                .dataFolder = folder.path(), .seed = static_cast<std::uint64_t>(run + 1), .clock = kClock + 1000 * run};
            game.remoteConfig = AllOffers();
            Driver driver({.game = game}, out);
            try {
                std::istringstream opening("wait 2\n");
                driver.Play(ParseScript(opening));
                // Made anew for each run; reusing one would let steps from an earlier start hide a
                // loss.
                Kept found;
                found.Look();
                const std::string& scene = Scenes::activeName();
                EXPECT_THAT(found.steps[scene], IsSupersetOf(atKill.steps[scene])) << scene;
                EXPECT_TRUE(found.noAds || !atKill.noAds) << "the goods of a bought product are gone";
                std::istringstream script(play);
                ASSERT_EQ(driver.Play(ParseScript(script)), Ending::Killed);
            } catch (const CommandFailed& failure) {
                FAIL() << failure.what();
            }
            // Must run while the driver still lives, since it reads the game's objects. It takes
            // what the game held at the kill, whether or not that had reached the disk.
            atKill.Look();
        }
        EXPECT_THAT(LoggedErrors(folder), IsEmpty());
    }
}

/// The piles holding bills beside stations that have not been bought: the fixture's body is what a purchase brings.
std::vector<std::string> CashBesideStationsNotBought() {
    std::vector<std::string> found;
    for (const ClientPayMoney* pile : FindObjects<ClientPayMoney>()) {
        if (pile->value() == 0) continue;
        // Climbs until the parent is the root itself. For root/station/tray/pile it stops at
        // station, whose body would be named "station body"; a site without such a child is passed
        // over.
        const GameObject* site = &pile->gameObject();
        while (site->parent() && site->parent()->parent()) site = site->parent();
        const GameObject* body = site->FindChild(site->name() + " body");
        if (body && !body->activeInHierarchy()) found.push_back(pile->gameObject().path());
    }
    return found;
}

TEST(KillAndRestart, TimeAwayIsLaidOutOnThePilesOfBoughtStationsOnly) {
    const TempFolder folder;
    PrepareFloor(folder, 1);
    // The ward's beds and their piles stand behind its locked door.
    const Json before = PlayOn(folder, "autoplay minutes 1.5\nreport\n").back();
    ASSERT_EQ(before["level"], 1);
    std::vector<std::string> wrong;
    int laidOut = 0;
    PlayOn(folder, "wait 5\n", kClock + 3600, AllOffers(), nullptr, [&] {
        wrong = CashBesideStationsNotBought();
        for (const ClientPayMoney* pile : FindObjects<ClientPayMoney>()) laidOut += pile->value();
    });
    // Without this the check below would also pass when no bills were laid out at all.
    EXPECT_GT(laidOut, 0) << "no time away was credited";
    EXPECT_THAT(wrong, IsEmpty());
}

}  // namespace
}  // namespace velmora::playtest
