/*
 * Drives the offline earnings through whole runs of a small hand-built game, where the folder one
 * run has saved to feeds the next. FirstRun leaves a record behind at kStart; a later GameRun
 * opens the same folder under another server time, and Start credits the gap once that time has
 * arrived. Disk() is the state the runs share: each run of a test ends before the next one opens
 * it, and a case that must begin clean replaces the folder first. The results are read from the
 * manager, the pile, the wallet and the stored record.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/money/ClientPayMoney.h"
#include "core/money/CollectMoney.h"
#include "core/money/MoneyObjectPool.h"
#include "core/progression/GameProgressionManager.h"
#include "core/progression/IUnlock.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "liveops/RewardManager.h"
#include "liveops/offline/OfflineManager.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "services/platform/Platform.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

// In seconds, like the `ts_int` the clock sends; the tests add the time away to it.
constexpr int kStart = 1'700'000'000;
constexpr int kBag = 500;
// Well off the pile, so its bills stay where they lie until a test moves the player onto them.
constexpr Vec3 kFarAway{100, 0, 100};

using Offline = OfflineManager::OfflineMoney;

/// A time server that answers at once with the time it is set to, or fails while it has none.
class Clock final : public HttpClient {
public:
    // The callback runs before Get returns, so an answer costs no frame. A failure is a 500
    // without a body.
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override {
        if (!time) return done({.status = 500});
        done({.status = HttpResponse::kOk, .body = fmt::format(R"({{"ts_int":{}}})", *time)});
    }
    // Looked up at the moment of a request, so a test can set it in the middle of a run and a
    // later request gets the new value.
    std::optional<int> time;
};

/// The step that switches the earnings on: bought or not, as the test says.
class Step final : public Component, public IUnlock {
public:
    bool IsUnlcokedArea() const override { return bought; }
    void UnlockObject() override { bought = true; }
    void DebugUnlockObject() override {}
    void ActivatePurchare(int, bool) override {}
    // Bought from the start; a test that wants no earnings clears it before Start.
    bool bought = true;
};

/// Two floors: this one (2.5 a minute offline, 4 online, capped at 1000; its last row is the finished floor) and one
/// above (multiplier 1.5).
std::vector<Offline> Floors() {
    // A row is the online rate, the offline rate and the cap, and a floor's level is the index of
    // its row. At level 0, 90 seconds away make 1.5 * 2.5 = 3.75, of which 3 is credited.
    const std::vector<OfflineManager::MoneyAdd> rows{{4, 2.5f, 1000}, {10, 5, 2000}};
    return {{.m_SelectFloor = true, .m_MoneyLimits = rows}, {.m_RewardMultiplaier = 1.5f, .m_MoneyLimits = rows}};
}

/// The device's data folder: what one run has flushed, the next finds.
std::optional<TempFolder>& Disk() {
    // Empty until the test's constructor fills it. Calling emplace on an existing folder drops it
    // and makes a new one, so the next run finds nothing of the earlier ones.
    static std::optional<TempFolder> disk;
    return disk;
}

/// One run of the game on a floor with a wallet, the cash fly-in, one payment pile, a player and the offline
/// earnings. Ending it without Quit() is a kill.
struct GameRun {
    // Opens the store on the shared folder first, because the Load calls at the end take their
    // records from it. The offline earnings refer to the step and the pile, so both must be made
    // before them.
    explicit GameRun(std::optional<int> serverTime) {
        Store().Open(Disk()->path());
        clock->time = serverTime;
        Platform::Get().timeService = clock;

        GameObject& walletObject = GameObject::Create("Wallet");
        walletObject.AddComponent<SaveableEntity>(SaveProgression::kSaveIdentifier);
        wallet = walletObject.AddComponent<SaveProgression>();
        GameObject::Create("Game").AddComponent<GameManager>().m_SaveProgression = *wallet;
        GameObject::Create("Rewards").AddComponent<RewardManager>().m_MoneyReward = kBag;
        Instantiate("Cash", [](GameObject& root) {
            auto& spawner = root.AddComponent<CashUISpawner>();
            spawner.cashParticleEmitter = root.AddComponent<ParticleSystem>();
            spawner.particleDestination = root.AddChild("Counter", {200, 300, 0});
            spawner.particleSpawnCenter = spawner.particleDestination;
        });
        // The template is a builder: it is handed a bare object and turns it into one bill with
        // the tag and collider a bill needs.
        GameObject::Create("Pool").AddComponent<MoneyObjectPool>().m_MoneyTemplate = [](GameObject& root) {
            root.SetTag(Money::kTag);
            root.AddComponent<Money>().m_Collider = root.AddComponent<BoxCollider>(Vec3(0.3f, 0.05f, 0.6f));
        };
        pile = Instantiate("Pile", [](GameObject& root) {
                   auto& made = root.AddComponent<ClientPayMoney>();
                   made.m_MoneySpawnPosition = root.AddChild("Spawn", {0, 1, -4});
                   made.m_MoneyMovePositions.emplace_back(root.AddChild("Spot"));
               }).GetComponent<ClientPayMoney>();
        player = Instantiate("Player", [](GameObject& root) {
                     auto& capsule = root.AddComponent<CapsuleCollider>(0.5f, 2.0f, Vec3(0, 1, 0));
                     capsule.visitor = true;
                     auto& collect = root.AddComponent<CollectMoney>();
                     collect.m_CapsureCollider = capsule;
                     collect.m_ParticalSystem = root.AddChild("Magnet").AddComponent<ParticleSystem>();
                 }).GetComponent<CollectMoney>();
        player->transform().SetPosition(kFarAway);

        GameObject& stepObject = GameObject::Create("Step");
        step = stepObject.AddComponent<Step>();
        stepObject.AddComponent<UnlockableItem>();
        offline = Instantiate("Offline", [this](GameObject& root) {
                      root.AddComponent<SaveableEntity>(OfflineManager::kSaveIdentifier);
                      auto& made = root.AddComponent<OfflineManager>();
                      made.m_OfflineMoney = Floors();
                      made.m_UnlockableItem = step->GetComponent<UnlockableItem>();
                      made.costumerTips.emplace_back(pile.get());
                  }).GetComponent<OfflineManager>();
        // Loaded last, once the pile, the step and the other objects stand.
        wallet->Load();
        offline->Load();
    }

    // Advances in whole physics steps. The tolerance keeps rounding in the running sum from adding
    // one step more than was asked for.
    void Play(double seconds) {
        for (double done = 0; done < seconds - Time::kTolerance; done += Time::kPhysicsStep)
            engine.Step(Time::kPhysicsStep);
    }
    /// The game state's start: once the server time is known.
    void Start() {
        // Bounded, so a clock that stays without a time costs 600 steps and does not hang the
        // test. The manager is activated either way.
        for (int frame = 0; frame < 600 && !ServerTime::IsFresh(); ++frame) engine.Step(Time::kPhysicsStep);
        offline->ActivateOfflineManager();
    }
    void WalkOverThePile() {
        player->transform().SetPosition(pile->spots()[0].m_Position);
        Play(0.1);
        player->transform().SetPosition(kFarAway);
        Play(3);
    }
    /// A value of the record in the store, as a number.
    static long Saved(const char* key) {
        // The record keeps its numbers as strings, hence the conversion. A missing key throws, so
        // it cannot pass for a 0.
        const auto record = nlohmann::json::parse(Store().GetString(OfflineManager::kSaveIdentifier));
        return std::stol(record.at("OfflineManager").at(key).get<std::string>());
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the members below.
    Engine engine;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    Ref<SaveProgression> wallet;
    Ref<ClientPayMoney> pile;
    Ref<CollectMoney> player;
    Ref<Step> step;
    Ref<OfflineManager> offline;
};

class OfflineEarningsTest : public testing::Test {
protected:
    // The folder belongs to the test and not to a run, so it outlives the runs made in the test
    // body.
    OfflineEarningsTest() { Disk().emplace(); }
    ~OfflineEarningsTest() override { Disk().reset(); }

    /// A first run that reaches level 0 on this floor and the one above, holds `stored` here, and quits at kStart.
    static void FirstRun(int stored = 0) {
        GameRun run(kStart);
        run.Start();
        // The event sets the level of the selected floor; the floor above is given its level by
        // hand.
        GameProgressionManager::m_UpdateOfflineManagerLevel.Raise(0);
        run.offline->m_OfflineMoney[1].m_ProgressionLevel = 0;
        // Written after Start, so the sum is exactly `stored` with no credit on top.
        run.offline->m_OfflineMoney[0].m_Money = stored;
        // Quitting saves the quit time from which the next run counts.
        run.engine.Quit();
    }
};

TEST_F(OfflineEarningsTest, TimeAwayIsCreditedToEveryStartedFloorUpToItsCapAndLaidOutHere) {
    // For the rows without a sum: 900 + 1198 is cut to the cap of 1000, and 600 seconds are 10
    // minutes, so 100 + 25 = 125.
    const struct {
        int away, stored, expected;
    } cases[] = {
        {90, 0, 3},          // 1.5 minutes of 2.5
        {28770, 0, 1000},    // 479.5 minutes make 1198, over the cap
        {28770, 900, 1000},  //
        {600, 100, 125},     //
        {-60, 100, 100},     // a quit time in the future credits nothing
    };
    for (const auto& [away, stored, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} s away holding {}", away, stored));
        // FirstRun overwrites the money of this floor only. In a kept folder the floor above would
        // start from what the case before had earned.
        Disk().emplace();
        FirstRun(stored);
        GameRun run(kStart + away);
        run.Start();
        EXPECT_EQ(run.offline->ReturnCost(0), expected);
        // The floor above holds 0 before the credit, so its sum is the credit alone: 3 for 90
        // seconds, 25 for 600, 0 for a negative time. It has the same rate and cap; its multiplier
        // plays no part until it is collected.
        EXPECT_EQ(run.offline->ReturnCost(1), std::min(static_cast<int>(std::max(away, 0) / 60.0 * 2.5), 1000));
        // Long enough to lay the bills out, yet short of the first online minute, which would
        // change the sum.
        run.Play(10);
        EXPECT_EQ(run.pile->value(), expected) << "the stored sum lies in the pile as bills of 1";
        EXPECT_EQ(run.offline->ReturnCost(0), expected) << "laying bills out takes nothing off";
    }
}

TEST_F(OfflineEarningsTest, NothingIsCreditedWithoutTheStepOrWhenResuming) {
    FirstRun(100);
    {
        GameRun run(kStart + 600);
        // Cleared before Start, which is where the 10 minutes away would otherwise turn 100 into
        // 125.
        run.step->bought = false;
        run.Start();
        EXPECT_EQ(run.offline->ReturnCost(0), 100);
        // Resuming in the same run must not credit the time away either.
        run.engine.SetPaused(true);
        run.engine.SetPaused(false);
        run.Play(1);
        EXPECT_EQ(run.offline->ReturnCost(0), 100);
        EXPECT_EQ(run.pile->value(), 0);
    }
}

TEST_F(OfflineEarningsTest, AClockThatAnswersLateNeitherLosesNorRestampsTheTimeAway) {
    FirstRun(0);
    {
        // The server fails from the first request on, so this run begins without a time.
        GameRun run(std::nullopt);
        run.Play(1);
        run.offline->Save();
        EXPECT_EQ(GameRun::Saved("QuitTime"), kStart) << "no time known: the old quit time stays";
        // The time arrives in mid-run: 6000 seconds are 100 minutes, and 100 * 2.5 = 250.
        run.clock->time = kStart + 6000;
        run.Start();
        EXPECT_EQ(run.offline->ReturnCost(0), 250);
        run.engine.Quit();
        // Now credited, so the quit may stamp a new time. It is a lower bound because the clock
        // can move on while the run plays.
        EXPECT_GE(GameRun::Saved("QuitTime"), kStart + 6000);
    }
    {
        // Known at once but saved before the start has credited it: the saved time must survive that save.
        GameRun run(kStart + 12000);
        const long quit = GameRun::Saved("QuitTime");
        run.offline->Save();
        EXPECT_EQ(GameRun::Saved("QuitTime"), quit);
        run.Start();
        // Counted from the quit time actually saved. Were it kStart + 6000, another 250 would come
        // on top; one second later, 249.98 would be cut to 249.
        EXPECT_EQ(run.offline->ReturnCost(0), 250 + static_cast<int>((kStart + 12000 - quit) / 60.0 * 2.5));
    }
}

TEST_F(OfflineEarningsTest, OnlineMinutesEarnOnEveryStartedFloorFromAMinuteAfterTheStart) {
    FirstRun(0);
    GameRun run(kStart);
    run.Start();
    // Stops just short of the minute; the next 1.1 seconds cross it and add the online rate of row
    // 0, which is 4, to both floors.
    run.Play(59);
    EXPECT_EQ(run.offline->ReturnCost(0), 0);
    run.Play(1.1);
    EXPECT_EQ(run.offline->ReturnCost(0), 4);
    EXPECT_EQ(run.offline->ReturnCost(1), 4);
}

TEST_F(OfflineEarningsTest, APickedUpBillLowersTheSumInTheSameFlushAsItsCash) {
    // Killed while the icons fly, or once they have landed and the wallet has been saved again.
    for (const double killedAfter : {0.04, 3.0}) {
        SCOPED_TRACE(killedAfter);
        Disk().emplace();
        FirstRun(30);
        int left = 0;
        {
            // One second away is worth 0.04 and adds nothing, so the pile holds just the 30
            // stored. The run ends with its scope and without Quit, which makes it the kill.
            GameRun run(kStart + 1);
            run.Start();
            run.Play(1);
            ASSERT_EQ(run.pile->value(), 30);
            run.player->transform().SetPosition(run.pile->spots()[0].m_Position);
            run.Play(killedAfter);
            left = run.pile->value();
            // Guards the checks below: had no bill been picked up, they would hold without testing
            // anything.
            ASSERT_LT(left, 30);
        }
        // Same server time again, so no new earnings blur the comparison. What the pile still held
        // and what the wallet got must add up to 30.
        GameRun after(kStart + 1);
        EXPECT_EQ(after.offline->ReturnCost(0), left);
        EXPECT_EQ(after.wallet->money(), 30 - left) << "paid once, and never lost";
        // The first call empties the sum, the second asks for 5 more than there is.
        after.offline->RemoveMoney(left);
        after.offline->RemoveMoney(5);
        EXPECT_EQ(after.offline->ReturnCost(0), 0) << "never below 0";
    }
}

TEST_F(OfflineEarningsTest, CollectingAnotherFloorPaysTheLargerOfItsShareAndTheBagAndEmptiesIt) {
    FirstRun(0);
    GameRun run(kStart);
    run.Start();
    // A reference into the manager's own vector, so writing to it changes the live floor.
    Offline& above = run.offline->m_OfflineMoney[1];
    // The floor's multiplier is 1.5: 300 makes 450, less than the bag of 500, so the bag is paid;
    // 1000 makes 1500, which beats it.
    const struct { int stored, paid; } cases[] = {{300, 500}, {1000, 1500}};
    for (const auto& [stored, paid] : cases) {
        above.m_Money = stored;
        const int before = run.wallet->money();
        run.offline->m_ActivateRewardButton.Raise(1);
        EXPECT_EQ(run.wallet->money() - before, paid);
        EXPECT_EQ(above.m_Money, 0);
        // Read before another step is played, so the record must already be written when Raise
        // returns.
        EXPECT_EQ(GameRun::Saved("MoneyCount1"), 0) << "saved with the wallet, so it cannot be had twice";
        run.Play(3);
    }
}

TEST_F(OfflineEarningsTest, AFloorOpensWhenTheOneBelowIsFinishedAndTheRecordRefusesLevelsItHasNoRowFor) {
    GameRun run(kStart);
    OfflineManager& offline = *run.offline;
    EXPECT_FALSE(offline.IsUnlocked(1));
    // Level 0 is the first of two rows, so this floor is started but not finished. Level 1 is the
    // last row, and reaching it opens the floor above.
    offline.UpdateLevel(0);
    EXPECT_FALSE(offline.IsUnlocked(1));
    EXPECT_EQ(offline.ReturnProcentCollectedMoney(1), 0) << "not started";
    offline.UpdateLevel(1);
    EXPECT_TRUE(offline.IsUnlocked(0));
    EXPECT_TRUE(offline.IsUnlocked(1));
    EXPECT_FALSE(offline.IsUnlocked(2)) << "the floor above is not finished";

    // Two rows allow levels 0 and 1, so 2 is refused. The checks after the throw show that nothing
    // was taken over: the quit time is still 0 and not 5, and the level is still 1.
    const SaveState bad{{"QuitTime", 5L}, {"ProgressionLevel0", 2}, {"MoneyCount0", 10}};
    EXPECT_THROW(offline.RestoreState(bad), std::invalid_argument);
    EXPECT_EQ(offline.m_QuitTime, 0);
    EXPECT_EQ(offline.ReturnLevel(0), 1);

    // The largest int is cut to the cap of row 1, since the restored level picks the row.
    offline.RestoreState({{"QuitTime", 5L}, {"ProgressionLevel0", 1}, {"MoneyCount0", 2147483647}});
    EXPECT_EQ(offline.ReturnCost(0), 2000) << "no more than the level's cap";
}

}  // namespace
}  // namespace velmora
