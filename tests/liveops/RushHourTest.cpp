/*
 * Checks the life of the rush-hour buff against a controllable clock: started by an ad or by a
 * purchase, resumed after a restart, ended by its own 180 seconds or by the event's end. The
 * activation stamp links these paths, since the countdown is worked out from it, a restart reads
 * it back from the save, and 0 stands for no timed buff. Tests drive the rush, event, siren and
 * popup objects of the fixture and compare the live state with the saved one. The pad, the popup
 * and the stretcher crew's speed are checked as followers of the same state.
 */
#include "RushHourFixture.h"
#include "engine/navigation/NavAgent.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/MedicalStretcherController.h"

namespace velmora {
namespace {

using RushHourTest = RushHourFixture;

TEST_F(RushHourTest, AnAdBuffSpeedsTheStaffForItsDurationAndASecondAdDoesNotExtendIt) {
    SkipAds();
    EXPECT_FALSE(buffed());
    rush().WatchAdToGetBuff({});
    const int stamp = rush().activationTime();
    EXPECT_GE(stamp, kStart);
    EXPECT_TRUE(buffed());
    EXPECT_TRUE(rush().GetIsSirenaActive());
    EXPECT_TRUE(siren().m_MeshSirena->activeSelf());
    EXPECT_FALSE(siren().m_MeshDefaultSirena->activeSelf());
    EXPECT_TRUE(countdown().activeSelf());
    EXPECT_EQ(countdownLeft(), 180);
    EXPECT_EQ(SavedRush()["sirena_activation_time"], std::to_string(stamp));

    // The second ad is watched 100 seconds in. Another 79 make 179, still inside the 180, and 2
    // more pass the end; a buff extended by that ad would still be running then.
    Play(100);
    rush().WatchAdToGetBuff({});
    EXPECT_EQ(rush().activationTime(), stamp);
    Play(79);
    EXPECT_TRUE(buffed());
    Play(2);
    EXPECT_FALSE(buffed());
    EXPECT_FALSE(rush().GetIsSirenaActive());
    EXPECT_FALSE(countdown().activeSelf());
    EXPECT_TRUE(siren().m_MeshDefaultSirena->activeSelf());
    EXPECT_EQ(SavedRush()["sirena_activation_time"], "0");
}

TEST_F(RushHourTest, ARestartResumesTheBuffWithWhatIsLeftOrEndsItWhenItRanOut) {
    SkipAds();
    event().StartEvent();
    rush().WatchAdToGetBuff({});
    const int stamp = rush().activationTime();

    // Of the 180 seconds 100 are gone, so about 80 are left, and playing 82 passes the end. The
    // stamp itself must not move, or each restart would lengthen the buff.
    Restart(stamp + 100);
    EXPECT_TRUE(buffed());
    EXPECT_EQ(rush().activationTime(), stamp);
    EXPECT_TRUE(countdown().activeSelf());
    EXPECT_NEAR(countdownLeft(), 80, 1);
    Play(82);
    EXPECT_FALSE(buffed());

    SkipAds();
    rush().WatchAdToGetBuff({});
    // One second more than the duration has gone by, so the restart itself has to end the buff and
    // clear the saved stamp.
    Restart(rush().activationTime() + 181);
    EXPECT_FALSE(buffed());
    EXPECT_EQ(rush().activationTime(), 0);
    EXPECT_EQ(SavedRush()["sirena_activation_time"], "0");
}

TEST_F(RushHourTest, WhileTheClockIsUnknownNoAdIsTakenAndTheResumeWaitsForIt) {
    SkipAds();
    event().StartEvent();
    rush().WatchAdToGetBuff({});
    const int stamp = rush().activationTime();

    // With no clock value the game can neither date a new buff nor tell how much of the old one is
    // left. Three ways of asking for an ad buff are tried below, and none may overwrite the stamp
    // that still has to be resumed.
    Restart(std::nullopt);
    SkipAds();
    rush().WatchAdToGetBuff({});
    popup().WatchAddForGettingRushHourBuff();
    rush().WatchAddBuffActivation();
    Play(3);
    EXPECT_FALSE(buffed());
    EXPECT_EQ(rush().activationTime(), stamp) << "-1 is never stored";

    // The retries are paced: the clock is known within a minute.
    clock->time = stamp + 30;
    // The clock returns at stamp + 30, which leaves 150 seconds. The retry comes somewhere within
    // the 60 played, so between 90 and 150 should remain; the lower bound of 80 allows some slack.
    Play(60);
    EXPECT_TRUE(buffed());
    EXPECT_LT(countdownLeft(), 150);
    EXPECT_GT(countdownLeft(), 80);
}

TEST_F(RushHourTest, TheEventsEndCutsAnAdBuffOffAndTheSirensPadFollowsTheEvent) {
    SkipAds();
    EXPECT_FALSE(padShown());
    event().StartEvent();
    EXPECT_TRUE(padShown());
    rush().WatchAdToGetBuff({});
    // The pad goes as soon as a buff runs, although the event itself goes on.
    EXPECT_FALSE(padShown());
    EXPECT_TRUE(buffed());

    event().EndEvent();
    EXPECT_FALSE(buffed());
    EXPECT_FALSE(padShown());
    EXPECT_EQ(rush().activationTime(), 0);
    EXPECT_EQ(SavedRush()["sirena_activation_time"], "0");
}

TEST_F(RushHourTest, TheWorldPopupOpensOnlyDuringAnEventWithoutABuffAndItsAdStartsOne) {
    siren().ActivateWorldPanel();
    EXPECT_FALSE(popup().IsActivated()) << "no event";
    event().StartEvent();
    siren().ActivateWorldPanel();
    Play(1);
    EXPECT_TRUE(popup().IsActivated());
    EXPECT_TRUE(popup().m_BuyButton->activeSelf());
    EXPECT_EQ(popup().m_AdButtonTimerText->text(), "3 MIN");
    EXPECT_EQ(popup().m_BuyButtonPriceText->text(), "$2.99");

    siren().DiActivateWorldPanel();
    // Closing by leaving the siren is given half a second before the panel is checked, whereas the
    // popup's ad, further down, must have closed it at once.
    Play(0.5);
    EXPECT_FALSE(popup().m_Panel->activeSelf());

    siren().ActivateWorldPanel();
    SkipAds();
    popup().WatchAddForGettingRushHourBuff();
    EXPECT_FALSE(popup().m_Panel->activeSelf());
    EXPECT_TRUE(buffed());
    siren().ActivateWorldPanel();
    EXPECT_FALSE(popup().IsActivated()) << "a buff runs";
}

TEST_F(RushHourTest, OnceBoughtRushHourComesWithEveryEventAndNothingIsOfferedAnyMore) {
    SkipAds();
    event().StartEvent();
    rush().WatchAdToGetBuff({});
    rush().SaveIsBought();
    // The purchase replaces the timed buff that is running: the speed-up stays, but the countdown
    // goes and the stamp returns to 0, so no expiry is left to cut it off.
    rush().ActivateStafBuff();
    EXPECT_TRUE(buffed());
    EXPECT_FALSE(countdown().activeSelf());
    EXPECT_EQ(SavedRush()["is_bought"], "True");
    EXPECT_EQ(SavedRush()["sirena_activation_time"], "0");
    rush().WatchAddBuffActivation();
    EXPECT_EQ(rush().activationTime(), 0);

    event().EndEvent();
    EXPECT_FALSE(buffed());
    EXPECT_FALSE(padShown());

    // The purchase outlives the restart but brings no buff by itself; it takes effect when an
    // event starts, or when one is still running at the next restart.
    Restart(kStart + 100);
    EXPECT_TRUE(rush().IsBought());
    EXPECT_FALSE(buffed()) << "no event runs";
    event().StartEvent();
    EXPECT_TRUE(buffed());
    EXPECT_FALSE(padShown());
    siren().ActivateWorldPanel();
    EXPECT_FALSE(popup().IsActivated());

    Restart(kStart + 200);
    EXPECT_TRUE(buffed()) << "the running event brings it back";
}

TEST_F(RushHourTest, BuyingWhileThePadShowsAndThePopupIsOpenTakesThemBothAway) {
    event().StartEvent();
    siren().ActivateWorldPanel();
    Play(1);
    ASSERT_TRUE(padShown());
    ASSERT_TRUE(popup().m_Panel->activeSelf());

    rush().SaveIsBought();
    Play(0.5);
    EXPECT_FALSE(padShown());
    EXPECT_FALSE(popup().m_Panel->activeSelf());
    // Leaving the siren, or the event's first frame, brings neither back.
    siren().DiActivateWorldPanel();
    Restart(kStart + 100);
    EXPECT_FALSE(padShown());
    EXPECT_FALSE(popup().m_Panel->activeSelf());
}

TEST_F(RushHourTest, AnExpiredStampCountsAsNoneSoTheNextAdGivesItsFullTime) {
    SkipAds();
    event().StartEvent();
    rush().WatchAdToGetBuff({});
    int stamp = rush().activationTime();
    // Run out while the game was closed.
    Restart(stamp + 181);
    EXPECT_EQ(rush().activationTime(), 0);
    EXPECT_EQ(SavedRush()["sirena_activation_time"], "0");

    // Resumed with no event running, the stamp stays, and runs out meanwhile.
    SkipAds();
    rush().WatchAdToGetBuff({});
    stamp = rush().activationTime();
    // Removing the event's key makes the restart find a stamp without an event. At stamp + 100
    // nothing is resumed, and 100 more seconds take the clock to about stamp + 200, past the 180.
    // The next ad must then not be refused as a second one during a running buff.
    Store().DeleteKey(kEventId);
    Restart(stamp + 100);
    EXPECT_FALSE(buffed());
    Play(100);
    SkipAds();
    event().StartEvent();
    rush().WatchAdToGetBuff({});
    EXPECT_TRUE(buffed());
    EXPECT_GE(rush().activationTime(), stamp + 200);
    EXPECT_EQ(countdownLeft(), 180);
}

TEST_F(RushHourTest, TheStretcherCrewPushesFasterWhileRushHourRuns) {
    // Only the stretcher's agent takes part, so its controller can stay off.
    GameObject& stretcherObject = GameObject::Create("Stretcher");
    stretcherObject.SetActive(false);
    auto& agent = stretcherObject.AddComponent<NavAgent>();
    auto& stretcher = stretcherObject.AddComponent<MedicalStretcherController>();
    stretcher.m_NavMeshAgent = agent;
    GameObject& handle = GameObject::Create("Crew side");
    auto& crew = handle.AddComponent<AiPatientReceiverPickUp>();
    crew.stretcher = stretcher;
    GameObject& bed = GameObject::Create("Bed");
    bed.SetPosition({5, 0, 0});

    // The crew's call sets the agent's speed, so it is repeated after each change of state: 3
    // normally, 3 * 1.5 = 4.5 during the buff, and 3 again after the event.
    crew.AiMedicalStretcherController(bed);
    EXPECT_FLOAT_EQ(agent.speed, 3);
    SkipAds();
    event().StartEvent();
    rush().WatchAdToGetBuff({});
    crew.AiMedicalStretcherController(bed);
    EXPECT_FLOAT_EQ(agent.speed, 4.5f);
    event().EndEvent();
    crew.AiMedicalStretcherController(bed);
    EXPECT_FLOAT_EQ(agent.speed, 3);
}

}  // namespace
}  // namespace velmora
