/*
 * Follows a timed event through its life: milestones are prepared from the floor's progress, heals
 * count from the start, each reached milestone pays once, and a cool-down separates one event from
 * the next. The state goes from WAIT_TO_START to DEFAULT, START and END, then back to DEFAULT.
 * Many tests restart the game at a chosen clock time, because progress and payments have to
 * survive that. Others take the clock away or break the tunables.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RushHourFixture.h"
#include "content/floor/FloorCheck.h"
#include "patients/treatment/TreatmentSpot.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using EmergencyCallTest = RushHourFixture;
using Milestone = EmergencyCallEventManager::MilestoneData;

// Raises the signal for a healed patient directly, so no patient has to be treated.
void Heal(int patients) {
    for (int i = 0; i < patients; ++i) TreatmentSpot::m_PatientHealed.Raise();
}

TEST_F(EmergencyCallTest, MilestonesComeFromTheBucketOfTheFloorsProgressAndPayBagsBetweenTheirFloorAndCap) {
    const struct {
        int bought;
        const char* bucket;
    } buckets[] = {{30, "0"}, {54, "0"}, {55, "25"}, {80, "50"}, {105, "75"}, {130, "75"}, {160, "0"}, {10, "0"}};
    // Progress is (bought - 30) / 100: 54 gives 24 % and stays in bucket "0", while 55 gives 25 %
    // and enters the next. 130 is 100 % and keeps the last bucket; counts outside 30 to 130, such
    // as 160 and 10, use "0".
    for (const auto& c : buckets) EXPECT_EQ(event().BucketFor(c.bought), c.bucket) << c.bought;

    // 40 bought of 30 to 130 is 10 %: the first bucket; a bag of 800 pays the floors of 2000, 3000 and 5000.
    EXPECT_EQ(event().GetEventState(), EventState::DEFAULT);
    EXPECT_EQ(event().milestones(), (std::vector<Milestone>{{25, 1, false}, {50, 2, false}, {100, 3, false}}));
    EXPECT_EQ(event().cashBagCost(), kBag);
    EXPECT_EQ(event().GetMilestoneCashCount(0), 2000);
    EXPECT_EQ(event().GetMilestoneCashCount(1), 3000);
    EXPECT_EQ(event().GetMilestoneCashCount(2), 5000);

    bagValue = 3000;
    objectsBought = 60;
    Restart(kStart);
    // 60 bought is 30 %, which selects bucket "25" with its higher heal counts.
    EXPECT_EQ(event().milestones(), (std::vector<Milestone>{{50, 1, false}, {100, 2, false}, {200, 3, false}}))
        << "a restart before the start prepares new milestones";
    EXPECT_EQ(event().GetMilestoneCashCount(2), 5500) << "nine thousand, capped";
}

TEST_F(EmergencyCallTest, ABadOrShortTunableIsLoggedAndItsDefaultServesBucketByBucket) {
    // Bucket "0" has two numbers instead of three, "25" is complete, and "50" and "75" are
    // missing, so only "25" is taken from here.
    Orvelin::remoteConfig().EmergencyCallEventMilestonesFloor1 = "{0:[7,8],25:[1,2,3]}";
    // The closing brace is missing, which makes every bucket of this tunable fall back.
    Orvelin::remoteConfig().EmergencyCallCashBagMultiplaiersFloor1 = "{0:[1,2,3],25:[1,2,3],50:[1,2,3],75:[1,2,3]";
    // One number short, so the whole list is replaced, including the two values that are there.
    Orvelin::remoteConfig().EmergencyCallCashMaxSumFloor1 = "[1000,2000]";
    Orvelin::remoteConfig().EmergencyCallEventCashMinimumMilestoneSums = "[100,200,300]";
    const int errors = Log::errorCount();
    // The tunables are read on a new run's first frame; keep the remote ones for it.
    const RemoteGameConfig remote = Orvelin::remoteConfig();
    engine.reset();
    engine.emplace();
    Scenes::Register("1_Floor", BuildFloor);
    Orvelin::remoteConfig() = remote;
    Platform::Get().timeService = clock;
    Scenes::LoadNow("1_Floor");
    Play(0.1);

    EXPECT_EQ(event().m_Milestones.at("0"), (std::vector<int>{25, 50, 100})) << "short: the default's";
    EXPECT_EQ(event().m_Milestones.at("25"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(event().m_Milestones.at("75"), (std::vector<int>{75, 150, 300})) << "missing: the default's";
    EXPECT_EQ(event().m_MilestonesCashBagMultiplaiers.at("50"), (std::vector<float>{1, 2, 3})) << "malformed";
    EXPECT_EQ(event().m_MilestonesCashBagMaximum, (std::vector<float>{2000, 3500, 5500}));
    EXPECT_EQ(event().m_MinimumCashSums, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(event().milestones().size(), 3u);
    EXPECT_EQ(Log::errorCount(), errors) << "warnings, not errors";
}

TEST_F(EmergencyCallTest, AnEventCountsHealsFromItsStartPaysEachReachedMilestoneOnceAndThenCoolsDown) {
    Heal(5);
    EXPECT_EQ(event().GetPatientHealedCount(), 0) << "not started";
    event().StartEvent();
    EXPECT_EQ(event().GetEventState(), EventState::START);
    EXPECT_GE(event().eventStartTime(), kStart);
    // 60 heals reach the milestones at 25 and 50 but not the one at 100.
    Heal(60);
    EXPECT_EQ(event().GetPatientHealedCount(), 60);
    EXPECT_TRUE(event().CanCollectReward());

    SaveProgression& wallet = *GameManager::Instance()->m_SaveProgression;
    event().GiveCash(0, nullptr);
    // The second claim of the same milestone must add nothing, so the wallet stays at 2000.
    event().GiveCash(0, nullptr);
    EXPECT_EQ(wallet.money(), 2000);
    EXPECT_EQ(event().GetAllMilestoneCashCount(), 3000) << "only the second is reached and unpaid";
    // Asking has a lasting effect: the first call uses up the sum it returns, so a second one
    // finds nothing.
    EXPECT_EQ(event().GetAllMilestoneCashCount(), 0);

    event().EndEvent();
    EXPECT_EQ(event().GetEventState(), EventState::END);
    EXPECT_TRUE(event().IsEventEnded());
    EXPECT_EQ(event().GetPatientHealedCount(), 0);
    EXPECT_GE(event().eventEndedTime(), kStart);
    Heal(3);
    EXPECT_EQ(event().GetPatientHealedCount(), 0);

    // The cool-down lasts 28,800 seconds from the stored end; the two restarts fall one second
    // either side of it.
    Restart(event().eventEndedTime() + 28'799);
    EXPECT_EQ(event().GetEventState(), EventState::END);
    Restart(event().eventEndedTime() + 28'801);
    EXPECT_EQ(event().GetEventState(), EventState::DEFAULT) << "a new event is prepared";
}

TEST_F(EmergencyCallTest, AClaimKilledHalfwayIsPaidExactlyOnceAfterTheRestart) {
    event().StartEvent();
    Heal(30);
    // The device's disk holds what the run has saved so far.
    Store().Flush();
    std::map<std::string, std::string> saved;
    for (const char* key : {SirenaManager::kSaveIdentifier, kEventId, SaveProgression::kSaveIdentifier})
        saved[key] = Store().GetString(key);
    // The child process gets its own folder, so that what it saves before dying can be opened by
    // the parent afterwards. The parent's memory doesn't see the child's changes.
    const TempFolder disk;
    Store().Open(disk.path());
    for (const auto& [key, value] : saved) Store().SetString(key, value);
    Store().Flush();

    // Killed in the middle of the claim: after the cash is credited and before the milestone is marked saved.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // The panel update runs inside GiveCash, so this callback ends the child in the middle of
        // the claim. _exit runs no destructors, so no cleanup can save anything more.
        event().m_UpdateEventPanel.Set(event(), [] { _exit(0); });
        event().GiveCash(0, nullptr);
        // Reached only if the callback never ran; the status of 1 then fails the parent's
        // assertion.
        _exit(1);
    }
    int status = 0;
    // The child must have ended before its folder is read.
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Store().Open(disk.path());
    Restart(kStart + 10);
    SaveProgression& wallet = *GameManager::Instance()->m_SaveProgression;
    event().GiveCash(0, nullptr);
    // Exactly one payment: 0 would mean the claim was lost, 4000 that it was paid twice.
    EXPECT_EQ(wallet.money(), 2000);
    EXPECT_TRUE(event().IsCashTaked(0));
}

TEST_F(EmergencyCallTest, HealsAfterTheTimeIsUpCountUntilTheLastReachedMilestoneIsClaimed) {
    event().StartEvent();
    const int start = event().eventStartTime();
    Heal(30);
    // One second past the event's 1800. The milestone at 25 is reached but unclaimed, which keeps
    // the event in START.
    Restart(start + 1801);
    EXPECT_EQ(event().GetEventState(), EventState::START);
    EXPECT_TRUE(event().CanCollectReward());
    // 30 and 25 make 55, so a second milestone, at 50, is reached after the time is up.
    Heal(25);
    EXPECT_EQ(event().GetPatientHealedCount(), 55);

    event().GiveCash(0, nullptr);
    event().GiveCash(1, nullptr);
    Play(0.1);
    EXPECT_EQ(event().GetEventState(), EventState::END) << "time up and all paid";
}

TEST_F(EmergencyCallTest, BackLongAfterAPaidEventStartsAfreshWithoutTheEndStep) {
    SkipAds();
    rush().SaveIsBought();
    event().StartEvent();
    EXPECT_TRUE(buffed());
    const int start = event().eventStartTime();
    // Past both the 1800 seconds of the event and the 28,800 of the cool-down. No heals were made,
    // so no unclaimed reward holds the event open.
    Restart(start + 1800 + 28'800 + 5);
    EXPECT_EQ(event().GetEventState(), EventState::DEFAULT);
    EXPECT_EQ(event().eventEndedTime(), 0) << "no cool-down was started";
}

TEST_F(EmergencyCallTest, WithoutTheClockNothingIsCheckedStartedOrStampedUntilItIsKnown) {
    event().StartEvent();
    const int start = event().eventStartTime();
    Restart(std::nullopt);
    // With the time unknown, neither this call nor the heals below may change the event.
    event().EndEvent();
    Heal(4);
    Play(3);
    EXPECT_EQ(event().GetEventState(), EventState::START);
    EXPECT_EQ(event().eventStartTime(), start);
    EXPECT_EQ(event().GetPatientHealedCount(), 0);

    Begin({}, std::nullopt);
    event().StartEvent();
    Play(3);
    EXPECT_EQ(event().eventStartTime(), 0) << "-1 is never stored";
    EXPECT_NE(event().GetEventState(), EventState::START);

    clock->time = kStart;
    // The time is only picked up some while after the server starts to answer, so a minute is
    // played.
    Play(60);
    EXPECT_EQ(event().GetEventState(), EventState::DEFAULT);
    event().StartEvent();
    EXPECT_GE(event().eventStartTime(), kStart);
}

TEST_F(EmergencyCallTest, FewerObjectsThanTheEventNeedsKeepItAsleep) {
    // One below the 30 at which the event's range begins.
    objectsBought = 29;
    Begin({}, kStart);
    Play(1);
    EXPECT_EQ(event().GetEventState(), EventState::WAIT_TO_START);
    EXPECT_TRUE(event().milestones().empty());
}

TEST_F(EmergencyCallTest, AnEventSetToAFloorWithoutTunablesIsRefusedByTheFloorCheckAndStaysOff) {
    const int errors = Log::errorCount();
    for (const int floor : {0, 5}) {
        event().m_FloorNumber = floor;
        EXPECT_THAT(content::CheckFloor(),
                    testing::Contains(testing::HasSubstr(fmt::format("tunables of floor {}", floor))));
    }
    Scenes::Register("Floor 5", [](GameObject& root) {
        BuildFloor(root);
        // Set while the scene is being built, so the manager has this floor number from its first
        // frame.
        FindAllObjects<EmergencyCallEventManager>().front()->m_FloorNumber = 5;
    });
    Scenes::LoadNow("Floor 5");
    Play(1);
    // Exactly one more error, although a whole second is played; the floor checks above return
    // their findings without logging any.
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(event().GetEventState(), EventState::WAIT_TO_START) << "nothing is prepared";
}

}  // namespace
}  // namespace velmora
