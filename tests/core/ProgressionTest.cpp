/*
 * Plays small floors through a GameProgressionManager and checks what it offers, counts, saves and
 * announces. A test describes its levels as rows, calls Build and Start, then buys steps; Restart
 * drops the objects but keeps the store, which is how quits and saved records are tried. Records,
 * remote settings and stations have to be in place before the start that reads them. The fixture
 * collects the manager's static events and the logged warnings, and these lists run on across
 * restarts unless a test clears them. A starred pad gives 5 stars, the base of the sums below.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ProgressionFloor.h"
#include "core/progression/IUpgradeStation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/Sounds.h"
#include "presentation/currency/StartUiSpawner.h"
#include "presentation/debug/DebugUnlockLevel.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using Tag = ProgressionTags;

/// A floor's progression, with what it tells the rest of the game.
class ProgressionTest : public testing::Test {
protected:
    // The events are static and belong to no floor, so one subscription hears each manager a test
    // builds, its start included.
    ProgressionTest() {
        GameProgressionManager::m_ActivateLevelUpPanel.Subscribe(
            listener, [this](int level, bool opens) { levelUps.emplace_back(level, opens); });
        GameProgressionManager::m_UpdateStarProgressionBar.Subscribe(
            listener, [this](int level, int stars, int needed, const std::string& text, bool full) {
                bars.emplace_back(level, stars, needed, text, full);
            });
        GameProgressionManager::m_UpdateRewardManagerBagCost.Subscribe(listener,
                                                                       [this](int cost) { bagCosts.push_back(cost); });
        GameProgressionManager::m_GiveKeyToPlayer.Subscribe(listener, [this] { ++keysGiven; });
        Log::OnMessage().Subscribe(listener, [this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) logged.push_back(line);
        });
    }

    /// Buys every step of the floor, from `first` up to but not including `end`, in order.
    void BuyAll(TestFloor& floor, int first, int end) {
        for (int place = first; place < end; ++place) floor.step(place).Buy();
    }

    std::string Saved(const std::string& key) { return Store().GetString(key); }
    void SaveProgression(const TestFloor& floor, const std::string& level, const std::string& stars) {
        // Only the store changes; a running manager keeps its own numbers until Restart reads the
        // record. Both values are JSON strings, so a test can also write ones that do not fit the
        // table, such as level -3.
        Store().SetString(floor.progressionKey(),
                          R"({"GameProgressionManager":{"Level":")" + level + R"(","StarCount":")" + stars + R"("}})");
    }

    Engine engine;
    Object listener;
    std::vector<std::pair<int, bool>> levelUps;
    std::vector<std::tuple<int, int, int, std::string, bool>> bars;
    std::vector<int> bagCosts;
    std::vector<std::string> logged;
    int keysGiven = 0;
};

TEST_F(ProgressionTest, AStepIsOfferedInTheWalkThatBuysWhatItNeeds) {
    // Each step needs the one before it. Buying step 0 frees step 1 in the walk of that purchase,
    // while step 2 still waits for step 1. The bag cost is raised once for each offer: 25, then
    // 50.
    TestFloor floor({{.rows = {{.cost = 25}, {.cost = 50, .needs = {0}}, {.cost = 75, .needs = {1}}}}});
    floor.Build();
    floor.Start();
    EXPECT_THAT(floor.Offered(), ElementsAre(0));
    EXPECT_THAT(floor.step(0).offers, ElementsAre(Pair(25, true)));

    floor.step(0).Buy();
    EXPECT_THAT(floor.Offered(), ElementsAre(0, 1));
    EXPECT_THAT(floor.step(1).offers, ElementsAre(Pair(50, false)));
    EXPECT_THAT(bagCosts, ElementsAre(25, 50));
}

TEST_F(ProgressionTest, APrerequisiteWithoutAStepCountsAsBought) {
    TestFloor floor({{.rows = {{}, {}}}});
    floor.Build();
    GameObject& scenery = GameObject::Create("Scenery");
    auto& plain = scenery.AddComponent<UnlockableItem>();
    // The scenery has an UnlockableItem but no step beside it that could say whether it is bought.
    // Were that taken as not bought, step 1 could never be offered.
    floor.manager().m_ProgressionLevels[0].m_ProgressionLabel[1].m_NeedToBeUnlocked = {plain};
    floor.Start();
    EXPECT_THAT(floor.Offered(), ElementsAre(0, 1));
}

TEST_F(ProgressionTest, ALevelCompletesOnThePurchaseThatFillsItsStars) {
    TestFloor floor({{.rows = {{}, {}, {}}}, {.rows = {{}, {}}}});
    floor.Build();
    floor.Start();
    // The need is a running total: three pads give 15, and the second level's two bring it to 25.
    // Stars are likewise kept on completion, so the second level starts at 15 of 25, not at 0.
    EXPECT_EQ(floor.manager().starsNeeded(), 15);

    BuyAll(floor, 0, 2);
    EXPECT_THAT(levelUps, IsEmpty());
    floor.step(2).Buy();
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, false)));
    EXPECT_EQ(floor.manager().levelIndex(), 1);
    EXPECT_EQ(floor.manager().stars(), 15);
    EXPECT_EQ(floor.manager().starsNeeded(), 25);
    EXPECT_THAT(floor.Offered(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(Saved(floor.progressionKey()), R"({"GameProgressionManager":{"Level":"1","StarCount":"15"}})");
}

TEST_F(ProgressionTest, APurchaseAfterTheLastLevelChangesNothing) {
    TestFloor floor({{.rows = {{}}}});
    floor.Build();
    floor.Start();
    floor.step(0).Buy();
    ASSERT_TRUE(floor.manager().finished());
    const std::string saved = Saved(floor.progressionKey());

    // Raised by hand because the floor has no step left to buy. A finished floor has no current
    // level, so the manager must take the event without completing or saving anything.
    IUnlock::m_UnlockSecondPurchareAreas.Raise(true);
    EXPECT_TRUE(floor.manager().finished());
    EXPECT_EQ(Saved(floor.progressionKey()), saved);
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, false)));
}

TEST_F(ProgressionTest, AFinishedLevelOpensItsRoomFreeAndShowsTheNextLevelsLock) {
    TestFloor floor({{.rows = {{}}, .keyRoom = true}, {.rows = {{}}, .keyRoom = true}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    EXPECT_TRUE(floor.lock(0).IsLockActivated());
    EXPECT_FALSE(floor.lock(1).IsLockActivated());

    floor.step(0).Buy();
    EXPECT_TRUE(floor.lock(0).IsUnlcokedLock());
    // The room costs 0 and is no place on the floor, so it shows up in its own offers and not in
    // Offered(). The true in the level-up says that the level opens a room.
    EXPECT_THAT(floor.room(0).offers, ElementsAre(Pair(0, false)));
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, true)));
    EXPECT_TRUE(floor.lock(1).IsLockActivated());
    // The next level's pad is offered after the room, and the line leads on to it.
    EXPECT_EQ(floor.manager().m_ReturnLastHelperButtonObject().m_IUnlock.get(), &floor.step(1));
}

TEST_F(ProgressionTest, AReturningStartOffersTheRoomOfTheLastFinishedLevelAgainWithItsKey) {
    TestFloor floor({{.rows = {{}}, .keyRoom = true}, {.rows = {{}, {}}}});
    floor.Build();
    floor.Start();
    floor.step(0).Buy();

    floor.Restart();
    EXPECT_THAT(floor.room(0).offers, ElementsAre(Pair(0, true)));
    EXPECT_EQ(keysGiven, 1);
    EXPECT_THAT(floor.Offered(), ElementsAre(1, 2));

    floor.room(0).Buy();
    floor.Restart();
    EXPECT_THAT(floor.room(0).offers, IsEmpty());
    // The count runs over the whole test, so it is still 1 because a bought room brings no further
    // key.
    EXPECT_EQ(keysGiven, 1);
}

TEST_F(ProgressionTest, ALevelFilledByAQuitBeforeItsCompletionCompletesOnTheNextStart) {
    TestFloor floor({{.rows = {{}, {}}, .keyRoom = true}, {.rows = {{}, {.needs = {2}}}}});
    floor.Build();
    floor.Start();
    floor.step(0).Buy();
    // Pay saves the stars, 10 of 10, but raises no completion, so the level is full and still
    // current. The next start has to notice this itself; otherwise no pad would be left to buy and
    // the floor would stand still. Its offers carry true, as part of the start.
    floor.step(1).Pay();
    EXPECT_EQ(floor.manager().stars(), 10);
    EXPECT_THAT(levelUps, IsEmpty());

    floor.Restart();
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, true)));
    EXPECT_EQ(floor.manager().levelIndex(), 1);
    EXPECT_EQ(floor.manager().starsNeeded(), 20);
    EXPECT_THAT(floor.room(0).offers, ElementsAre(Pair(0, true)));
    EXPECT_THAT(floor.step(2).offers, ElementsAre(Pair(100, true)));
    EXPECT_EQ(Saved(floor.progressionKey()), R"({"GameProgressionManager":{"Level":"1","StarCount":"10"}})");

    // Play goes on from there, and the next start finds nothing left to complete.
    floor.step(2).Buy();
    EXPECT_THAT(floor.Offered(), ElementsAre(2, 3));
    floor.Restart();
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, true)));
    EXPECT_EQ(floor.manager().levelIndex(), 1);
}

TEST_F(ProgressionTest, ALevelCompletesByAPurchaseAfterTheStartWalk) {
    TestFloor floor({{.rows = {{}, {}}}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    // One pad of two gives 5 of 10 stars, so the start completes nothing. The later purchase must
    // offer step 2 with false: the start flag belongs to the start walk alone.
    floor.step(0).Buy();

    floor.Restart();
    EXPECT_THAT(levelUps, IsEmpty());
    EXPECT_THAT(floor.step(1).offers, ElementsAre(Pair(100, true)));
    floor.step(1).Buy();
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, false)));
    EXPECT_THAT(floor.step(2).offers, ElementsAre(Pair(100, false)));
}

TEST_F(ProgressionTest, ARoomRestoredOpenBeforeTheStarsAreCountedCompletesNothing) {
    // The entrance: a room opened with the key before the first pad, while the stars and the need are both 0. Its
    // restore announces it during the load, before the start has counted the stars.
    const Row entrance{.cost = 0, .tag = Tag::UnlockWithKeyObjects, .starred = false, .announces = true};
    TestFloor floor({{.rows = {entrance, {}}}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    floor.step(0).Buy();
    // With a record of 0 stars and a need not yet worked out, the room's announcement meets 0 of
    // 0, which would pass as a full level. The need becomes 5 only in Start.
    SaveProgression(floor, "0", "0");

    floor.Restart();
    EXPECT_EQ(floor.step(0).applied, 1);
    EXPECT_THAT(levelUps, IsEmpty());
    EXPECT_EQ(floor.manager().levelIndex(), 0);
    EXPECT_EQ(floor.manager().starsNeeded(), 5);
    EXPECT_THAT(floor.step(1).offers, ElementsAre(Pair(100, true)));
}

TEST_F(ProgressionTest, ARoomRestoredOpenShowsTheCurrentLevelsLocksWithTheKeySoundAtTheStart) {
    Fenmarch::AudioManager& audio = GameObject::Create("Audio").AddComponent<Fenmarch::AudioManager>();
    The::Sounds().useKey.clips = {std::make_shared<AudioClip>(AudioClip{"key", 1, {}})};
    const auto keyHeard = [&] {
        const auto sources = audio.gameObject().GetComponentsInChildren<AudioSource>();
        return std::ranges::any_of(
            sources, [](const AudioSource* source) { return source->isPlaying() && source->clip->name == "key"; });
    };
    // A room opened with the key before the level's pad; finishing the level shows the next one's lock silently.
    const Row room{.cost = 0, .tag = Tag::UnlockWithKeyObjects, .starred = false, .announces = true};
    TestFloor floor({{.rows = {room, {}}}, {.rows = {{}}, .keyRoom = true}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    BuyAll(floor, 0, 2);
    ASSERT_TRUE(floor.lock(1).IsLockActivated());
    EXPECT_FALSE(keyHeard());
    engine.Step(2);

    // The restored room announces itself during the load, and the sound goes with showing lock 1
    // again. levelUps keeps its single entry, so the lock is shown without completing a level.
    floor.Restart();
    EXPECT_TRUE(floor.lock(1).IsLockActivated());
    EXPECT_TRUE(keyHeard());
    EXPECT_EQ(floor.manager().levelIndex(), 1);
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, false)));
}

TEST_F(ProgressionTest, AStepAppliedWithoutItsRecordAnswersBoughtToTheStepsThatNeedIt) {
    TestFloor floor({{.rows = {{}}}, {.rows = {{.needs = {0}}}}});
    floor.Build();
    floor.Start();
    floor.step(0).Buy();
    // A finished level's steps are applied without their records, which here have gone.
    Store().DeleteKey(floor.stepKey(0));

    // Nothing in the store says step 0 was bought, but the saved level is 1, so the start applies
    // all of level 0. That must also make the step answer as bought, or step 1 would never be
    // offered.
    floor.Restart();
    EXPECT_EQ(floor.step(0).applied, 1);
    EXPECT_TRUE(floor.step(0).IsUnlcokedArea());
    EXPECT_THAT(floor.step(1).offers, ElementsAre(Pair(100, true)));
}

TEST_F(ProgressionTest, ABoughtStepIsAppliedOnceHoweverOftenOneStartAppliesIt) {
    TestFloor floor({{.rows = {{}}}, {.rows = {{}, {}}}});
    floor.Build();
    floor.Start();
    floor.step(0).Buy();
    floor.step(1).Buy();

    // Step 0 is restored by the load and applied by the replay; step 1 is restored, counted and walked.
    floor.Restart();
    // Build makes new steps, so applied starts again from 0 and a repeated application would read
    // 2. The stars come to 5 for the finished level and 5 for step 1.
    EXPECT_EQ(floor.step(0).applied, 1);
    EXPECT_EQ(floor.step(1).applied, 1);
    EXPECT_EQ(floor.manager().stars(), 10);
    EXPECT_THAT(floor.Offered(), ElementsAre(2));
}

TEST_F(ProgressionTest, RestoringMoreStarsThanTheBoughtStepsGiveCountsThemAgainAndSaves) {
    TestFloor floor({{.rows = {{}, {}, {}, {}, {}}}});
    floor.Build();
    floor.Start();
    BuyAll(floor, 0, 3);
    // Three pads give 15 stars, so the 20 in the record is too many. Left alone, the level would
    // complete a pad early, at 20 + 5 = 25. The bar counts levels from 1, hence its leading 1.
    SaveProgression(floor, "0", "20");

    floor.Restart();
    EXPECT_EQ(floor.manager().stars(), 15);
    EXPECT_EQ(Saved(floor.progressionKey()), R"({"GameProgressionManager":{"Level":"0","StarCount":"15"}})");
    EXPECT_EQ(bars.back(), std::make_tuple(1, 15, 25, std::string("15/25"), false));
}

TEST_F(ProgressionTest, ASavedLevelOutsideTheTableIsClamped) {
    TestFloor floor({{.rows = {{}}}, {.rows = {{}}}});
    const struct {
        const char* level;
        int expected;
    } cases[] = {{"9", 2}, {"-3", 0}, {"2", 2}};
    // The level index may be one past the last: 2 of 2 means finished. So 9 comes down to 2, -3
    // goes up to 0, and 2 stands. The record's 0 stars do not matter to a finished floor, whose
    // bar shows the 10 of its two pads.
    for (const auto& [level, expected] : cases) {
        SaveProgression(floor, level, "0");
        floor.Restart();
        EXPECT_EQ(floor.manager().levelIndex(), expected) << level;
    }
    EXPECT_THAT(logged, Contains(HasSubstr("saved at level 9 of its 2")));
    EXPECT_THAT(logged, Contains(HasSubstr("saved at level -3 of its 2")));
    // A floor restored as done raises the bar's last text.
    EXPECT_EQ(bars.back(), std::make_tuple(3, 10, 10, std::string("MAX"), false));
}

TEST_F(ProgressionTest, AnUnreadableRecordIsLoggedAndTheDefaultsStand) {
    TestFloor floor({{.rows = {{}, {}}}, {.rows = {{}}}});
    // The second and third records hold a readable level 1, yet level 0 is expected: a record
    // counts as a whole or not at all. The others have text for a number, text for an object, and
    // text that is no JSON.
    const std::string records[] = {
        R"({"GameProgressionManager":{"Level":"one","StarCount":"5"}})",
        R"({"GameProgressionManager":{"Level":"1"}})",
        R"({"GameProgressionManager":{"Level":"1","StarCount":"-5"}})",
        R"({"GameProgressionManager":"Level 1"})",
        "not a record",
    };
    for (const std::string& record : records) {
        Store().SetString(floor.progressionKey(), record);
        logged.clear();
        floor.Restart();
        EXPECT_EQ(floor.manager().levelIndex(), 0) << record;
        EXPECT_EQ(floor.manager().stars(), 0) << record;
        EXPECT_THAT(floor.Offered(), ElementsAre(0, 1)) << record;
        EXPECT_THAT(logged, Not(IsEmpty())) << record;
    }
}

TEST_F(ProgressionTest, APriceListChangesOnlyAsManyOfTheFirstStepsAsItHasEntries) {
    TestFloor floor({{.rows = std::vector<Row>(12, Row{.cost = 100})}});
    // Two entries: the first step, and one whose key is missing for the second.
    Orvelin::remoteConfig().Floor1ProgressionPriceList = "{1001:30,1005:40}";
    floor.Build();
    floor.Start();
    const auto& steps = floor.manager().m_ProgressionLevels[0].m_ProgressionLabel;
    EXPECT_EQ(steps[0].m_Cost, 30);
    EXPECT_EQ(steps[1].m_Cost, 100);
    // The list's length, 2, sets how many steps are looked up, counted from the first. Step 1005
    // is the fifth, so its 40 is not used.
    EXPECT_EQ(steps[4].m_Cost, 100);
    EXPECT_EQ(steps[11].progressId, 1012);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(ProgressionTest, AMalformedPriceListLeavesTheAuthoredPrices) {
    TestFloor floor({{.rows = {{.cost = 100}, Free(Tag::Tutorial), {.cost = 200}}}});
    // A list is taken whole or refused whole: the first one has a good price for 1001, yet that
    // step keeps its 100.
    for (const char* document : {"{1001:30,1002:abc}", "[30,40]", "{1001:30", "{1001:-30}", ""}) {
        Orvelin::remoteConfig().Floor1ProgressionPriceList = document;
        logged.clear();
        floor.Restart();
        EXPECT_EQ(floor.manager().PriceDocument(), "{1001:100,1002:0,1003:200}") << document;
        EXPECT_THAT(logged, ElementsAre(HasSubstr("Floor1ProgressionPriceList cannot be read"))) << document;
    }
}

TEST_F(ProgressionTest, APriceListMadeForAnotherStepTableIsReported) {
    TestFloor floor({{.rows = {{}, {}}}}, 2);
    Orvelin::remoteConfig().Floor2ProgressionPriceList = "{2001:70,2002:80,2003:90}";
    floor.Build();
    floor.Start();
    // Ids of floor 2 start at 2001. The two steps that exist take their prices, and 2003 is
    // counted in a single warning without spoiling the rest of the list.
    EXPECT_EQ(floor.manager().PriceDocument(), "{2001:70,2002:80}");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("prices 1 ids outside the 2 steps of floor 2")));
}

TEST_F(ProgressionTest, TheTablesOwnPriceListChangesNothing) {
    TestFloor floor({{.rows = {{.cost = 25}, Free(Tag::Tutorial), {.cost = 30}}}, {.rows = {{.cost = 55}}}});
    floor.Build();
    // Read before Start, when the ids are already set. They run on through the levels: the second
    // level's only step is 1004.
    const std::string document = floor.manager().PriceDocument();
    EXPECT_EQ(document, "{1001:25,1002:0,1003:30,1004:55}");
    Orvelin::remoteConfig().Floor1ProgressionPriceList = document;
    floor.Start();
    EXPECT_EQ(floor.manager().PriceDocument(), document);
}

TEST_F(ProgressionTest, OnlyPadsKeysAndCratesAreTheHelpButtonsTargets) {
    TestFloor floor({{.rows = {{}, Free(Tag::Tutorial), {}, Free(Tag::AdditionalUnlockObjects), Free(Tag::RewardBag)}},
                     {.rows = {{}}}});
    floor.Build();
    floor.Start();
    // The walk offers all five: the reward bag, last, clears the help target; the line stays on the last pad.
    EXPECT_EQ(floor.manager().m_ReturnLastHelperButtonObject().m_IUnlock.get(), nullptr);
    EXPECT_EQ(floor.manager().m_ReturnLastProgression().m_IUnlock.get(), &floor.step(2));

    // Nothing has been bought, so Restart walks the shorter plan afresh and the free row at place
    // 3 becomes the last offer. Unlike the line, the help target accepts a step that is no cash
    // pad.
    floor.plan()[0].rows.pop_back();
    floor.Restart();
    EXPECT_EQ(floor.manager().m_ReturnLastHelperButtonObject().m_IUnlock.get(), &floor.step(3));
    EXPECT_EQ(floor.manager().m_ReturnLastHelperButtonObject().m_UnlockTransform.get(), &floor.step(3).transform());
}

TEST_F(ProgressionTest, ATutorialAfterAPadClearsTheHelpTargetAndALaterPadSetsItAgain) {
    TestFloor floor({{.rows = {{}, Free(Tag::Tutorial, {0}), {.needs = {0}}}}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    EXPECT_EQ(floor.manager().m_ReturnLastHelperButtonObject().m_IUnlock.get(), &floor.step(0));
    // Buying step 0 frees both others in one walk, which offers them in table order. The tutorial
    // clears the target and the pad, coming after it, sets it again.
    floor.step(0).Buy();
    EXPECT_EQ(floor.manager().m_ReturnLastHelperButtonObject().m_IUnlock.get(), &floor.step(2));

    // With the pad needing the tutorial instead, the tutorial is the walk's last offer.
    floor.plan()[0].rows[2].needs = {1};
    floor.Restart();
    EXPECT_EQ(floor.manager().m_ReturnLastHelperButtonObject().m_IUnlock.get(), nullptr);
    // The line is empty too: since the restart no pad has been offered, as step 0 is bought and
    // step 2 waits.
    EXPECT_EQ(floor.manager().m_ReturnLastProgression().m_IUnlock.get(), nullptr);
}

TEST_F(ProgressionTest, LandingStarsFillTheBarAndTheLastOfALevelTurnsIt) {
    TestFloor floor({{.rows = {{}}}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    floor.step(0).Pay();
    // Pay has saved all 5 stars, while the bar moves by one for each raise: 4/5 after the fourth.
    // The fifth fills the level and shows the next one's total at once, 5/10, before a completion
    // is raised.
    for (int star = 0; star < StepRewards::kStars; ++star) StartUiSpawner::IncreaseStars.Raise();
    EXPECT_EQ(bars.back(), std::make_tuple(2, 5, 10, std::string("5/10"), true));
    EXPECT_EQ(std::get<3>(bars[bars.size() - 2]), "4/5");

    floor.step(0).m_UnlockSecondPurchareAreas.Raise(false);
    floor.step(1).Pay();
    for (int star = 0; star < StepRewards::kStars; ++star) StartUiSpawner::IncreaseStars.Raise();
    EXPECT_EQ(bars.back(), std::make_tuple(3, 10, 10, std::string("MAX"), true));
}

/// A worker-upgrade station whose upgrades give 10 stars, of which `collected` are bought.
class FakeStation : public Component, public IUpgradeStation {
public:
    int loads = 0;
    int collected = 0;

    void LoadLocalUpgrade() override { ++loads; }
    int ReturnStarXpMaximum() const override { return 10; }
    int ReturnCollectedStars() const override { return collected; }
    bool IsMaxUpgraded() const override { return false; }
    int ReturnLessCostUpgradePrice() const override { return 0; }
    Transform& ReturnTransform() override { return transform(); }
};

TEST_F(ProgressionTest, InSeparateModeTheStationsStarsCountTowardsTheLevels) {
    Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = 1;
    TestFloor floor({{.rows = {{}}}, {.rows = {{}}}});
    floor.Build();
    auto& first = GameObject::Create("Station1").AddComponent<FakeStation>();
    auto& second = GameObject::Create("Station2").AddComponent<FakeStation>();
    floor.manager().m_LocalUpgradeManagers = {first, second};
    // Each level needs 5 stars from its pad and 10 from its station, 15 in all. The 5 already
    // collected at the first station count at the start, with no pad bought.
    first.collected = 5;
    floor.Start();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(floor.manager().starsNeeded(), 15);
    EXPECT_EQ(floor.manager().stars(), 5);
    EXPECT_EQ(floor.manager().ReturnLocalUpgradeManager(), &first);

    floor.step(0).Buy();
    // The purchase brings 5 + 5 = 10 of 15 stars. The rest comes with this event, and the
    // completion is raised by hand so that the manager compares again without another step bought.
    StepRewards::m_IncreaseStarCount.Raise();
    IUnlock::m_UnlockSecondPurchareAreas.Raise(false);
    EXPECT_THAT(levelUps, ElementsAre(Pair(0, false)));
    EXPECT_EQ(floor.manager().ReturnLocalUpgradeManager(), &second);
    EXPECT_EQ(floor.manager().ReturnStartNeedCollectSum(2), 30);
}

/// The tunable's value, against whether the start of the floor loads its worker-upgrade stations.
class StationLoadTest : public ProgressionTest, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(StationLoadTest, TheStartLoadsTheStationsUnlessTheTunableIsZero) {
    const auto [mode, loaded] = GetParam();
    Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = mode;
    TestFloor floor({{.rows = {{}}}});
    floor.Build();
    auto& station = GameObject::Create("Station").AddComponent<FakeStation>();
    floor.manager().m_LocalUpgradeManagers = {station};
    floor.Start();
    EXPECT_EQ(station.loads, loaded ? 1 : 0);
}

// The 2 and the negative value tell a check for not zero apart from one for exactly 1 or for above
// 0.
INSTANTIATE_TEST_SUITE_P(Modes, StationLoadTest,
                         testing::Values(std::pair(0, false), std::pair(1, true), std::pair(2, true),
                                         std::pair(-1, true)));

TEST_F(ProgressionTest, AJumpToAStepBuysEverythingBeforeItAndOffersIt) {
    TestFloor floor({{.rows = {{}, Free(Tag::Tutorial)}, .keyRoom = true}, {.rows = {{}, {}}}, {.rows = {{}}}});
    floor.Build();
    int counted = 0;
    GameProgressionManager::m_IncreaseObjectCountDebug.Subscribe(listener, [&] { ++counted; });
    // Step 1004 is the second of the second level, so 1001 to 1003 are bought first: two pads for
    // 10 stars and a tutorial for none. The room is bought on the way but not counted, hence 3.
    floor.manager().UnlockProgressById(1004);
    EXPECT_EQ(floor.manager().levelIndex(), 1);
    EXPECT_EQ(floor.manager().stars(), 10);
    EXPECT_EQ(counted, 3);
    EXPECT_TRUE(floor.step(2).IsUnlcokedArea());
    EXPECT_TRUE(floor.lock(0).IsUnlcokedLock());
    EXPECT_TRUE(floor.room(0).IsUnlcokedArea());
    EXPECT_THAT(floor.step(3).offers, ElementsAre(Pair(100, false)));
    // This is the id of the last bought step, not of the offered 1004. The 2000 below lies past
    // the table, so that jump buys everything and ends on 1005.
    EXPECT_EQ(floor.manager().GetCurrentProgressLabelId(), 1003);
    EXPECT_EQ(Saved(floor.progressionKey()), R"({"GameProgressionManager":{"Level":"1","StarCount":"10"}})");

    floor.manager().UnlockProgressById(2000);
    EXPECT_TRUE(floor.manager().finished());
    EXPECT_EQ(floor.manager().GetCurrentProgressLabelId(), 1005);
}

TEST_F(ProgressionTest, TheDebugButtonFinishesTheLevelAndWalksTheNext) {
    TestFloor floor({{.rows = {{}, {}}}, {.rows = {{}}}});
    floor.Build();
    floor.Start();
    // With nothing bought yet, the first step's id is given.
    EXPECT_EQ(floor.manager().GetCurrentProgressLabelId(), 1001);
    DebugUnlockLevel::m_DebugUnlockLevel.Raise();
    EXPECT_EQ(floor.manager().levelIndex(), 1);
    EXPECT_EQ(floor.manager().stars(), 10);
    EXPECT_TRUE(floor.step(1).IsUnlcokedArea());
    // Unlike a purchase or a jump, the button's walk offers with true.
    EXPECT_THAT(floor.step(2).offers, ElementsAre(Pair(100, true)));
    EXPECT_EQ(floor.manager().GetCurrentProgressLabelId(), 1002);
}

}  // namespace
}  // namespace velmora
