/*
 * Plays a station's worker upgrades from price list to purchase, saved record and restart, along
 * with the shared panel that lists them and hands out rewarded cash. Begin replaces the engine and
 * seeds the new store, Start loads the floor and applies the upgrades, and Restart carries
 * selected records from one run into the next. A settable clock stands in for the time server, so
 * long cool-downs pass by changing a number. Objects are looked up again on each call, because
 * references from before a Begin or a scene load no longer point at anything alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/progression/IUnlock.h"
#include "core/progression/StepRewards.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/ILocalUpgrade.h"
#include "core/upgrades/local/LocalUpgradeButton.h"
#include "core/upgrades/local/LocalUpgradePanel.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "liveops/RewardManager.h"
#include "presentation/labels/ShowUI.h"
#include "production/player/Mover.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"
#include "support/GameState.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr double kFrame = 1.0 / 60;
/// Above the tunable minimum, which a lower bag value is raised to.
constexpr int kBag = 150;
// These two are save identifiers as well as names in the scene or record; Restart copies the
// records by them, so they must match the SaveableEntity components below.
constexpr const char* kStation = "Station";
constexpr const char* kPanel = "LocalUpgradePanel";

/// A worker that remembers the last level each of its upgrades was applied at.
class FakeWorker : public Component, public ILocalUpgrade {
public:
    // The entry is created on the first call, so a label at 0 was applied at level zero, while a
    // missing one was never applied and makes at() throw.
    void UpgradeWorker(const UpgradeData& data, int level) override { applied[data.upgradeLabel] = level; }
    std::map<std::string, int> applied;
};

UpgradeData Upgrade(std::string label, UpgradeScopeType scope, int maxLevel = 5) {
    // The fake worker ignores the value and its step; the tests depend on the label, the scope and
    // the maximum.
    return {.upgradeLabel = std::move(label),
            .upgradeType = UpgradeType::INCREASE_WALKSPEED,
            .upgradeScopeType = scope,
            .initialValue = 2,
            .upgradeValueStep = 0.5f,
            .maxLevel = maxLevel};
}

/// A time server that answers every request with the time it is set to, or fails while it has none.
class Clock final : public HttpClient {
public:
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override {
        // Either way the callback runs before Get returns, so no frame has to pass for an answer.
        if (!time) return done({.status = 500});
        // A time of 1000000 gives the body {"ts_int":1000000}.
        done({.status = HttpResponse::kOk, .body = fmt::format(R"({{"ts_int":{}}})", *time)});
    }
    // May be changed in the middle of a run, since the fixture and the platform share this one
    // object; empty means the server is failing.
    std::optional<int> time;
};

/// What a station needs, as the ground floor builds it: the HUD and the wallet, the game state, the reward value, the
/// shared panel and one station with a nurse, a doctor and a cleaner who is not hired yet.
void BuildFloor(GameObject& root) {
    AddGameState(root);
    // The value of one rewarded take: three takes bring 450.
    root.AddChild("Rewards").AddComponent<RewardManager>().m_MoneyReward = kBag;

    GameObject& panelObject = root.AddChild("Panel");
    panelObject.AddComponent<SaveableEntity>(kPanel);
    auto& panel = panelObject.AddComponent<LocalUpgradePanel>();
    GameObject& holder = panelObject.AddChild("Holder");
    // The panel starts closed.
    holder.SetActive(false);
    panel.m_LocalPanelHolder = holder;
    panel.m_LocalPanel = holder.AddChild("Card");
    panel.m_Background = holder.AddChild("Backdrop").AddComponent<ui::CanvasGroup>();
    panel.m_ButtonHolder = holder.AddChild("Rows");
    panel.m_AdWatchCashTextHolder = holder.AddChild("WatchAdText");
    panel.m_AdWatchCashTextTimerHolder = holder.AddChild("Countdown");

    GameObject& stationObject = root.AddChild(kStation);
    stationObject.SetTag(LocalUpgradesManager::kTag);
    stationObject.AddComponent<BoxCollider>(Vec3(1.2f, 1, 1.2f));
    stationObject.AddComponent<SaveableEntity>(kStation);
    auto& station = stationObject.AddComponent<LocalUpgradesManager>();
    // The station's own prices, kept far below the remote ones so that a test can tell which list
    // was used.
    station.m_UpgradePriceList = {1, 2, 3, 4, 5, 6};
    const auto worker = [&](const char* name, std::vector<UpgradeData> upgrades, bool hired) {
        GameObject& object = root.AddChild(name);
        object.AddComponent<FakeWorker>();
        station.m_WorkerUpgradeData.push_back({.upgradesDatabase = {.upgradesDatabase = std::move(upgrades)},
                                               .m_LocalWorkerUpgrade = object.AddComponent<LocalWorkerUpgrade>()});
        // Switched off only after it has joined the station's list, so a worker who is not hired
        // yet is still known to the station and gets its upgrades.
        object.SetActive(hired);
    };
    worker("Nurse", {Upgrade("NurseSpeed", UpgradeScopeType::NURSE), Upgrade("NurseCarry", UpgradeScopeType::NURSE)},
           true);
    // With a maximum of 1, a single purchase takes this upgrade to its end and off the panel.
    worker("Doctor", {Upgrade("DoctorSpeed", UpgradeScopeType::DOCTOR, 1)}, true);
    worker("Cleaner", {Upgrade("CleanerSpeed", UpgradeScopeType::CLEANER)}, false);
}

/// Runs of the game, each a fresh start on the records the last one saved, in the separate-upgrades mode.
class LocalUpgradesTest : public testing::Test {
protected:
    LocalUpgradesTest() { Begin({}); }

    /// A new run of the application: the store keeps only what was saved, and the server clock starts again.
    void Begin(const std::map<std::string, std::string>& saved, std::optional<int> serverTime = 1'000'000) {
        // Ends the old run before the new one begins. The scene, clock, mode and records are then
        // set up on the new engine, and all of it must be in place before the floor loads: without
        // the mode the stations switch themselves off.
        engine.reset();
        engine.emplace();
        Scenes::Register("1_Floor", BuildFloor);
        clock = std::make_shared<Clock>();
        clock->time = serverTime;
        Platform::Get().timeService = clock;
        Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = 1;
        for (const auto& [key, value] : saved) Store().SetString(key, value);
    }

    /// Starts the floor as the game state's first frame does, and lets the start-up's frames pass.
    LocalUpgradesManager& Start() {
        // The time is requested before the station loads its upgrades. Tests that need another
        // floor, level or worker list skip Start, because those must be set between the scene load
        // and LoadLocalUpgrade.
        Scenes::LoadNow("1_Floor");
        ServerTime::Get();
        station().LoadLocalUpgrade();
        Play(0.2);
        return station();
    }

    /// Quits and starts again, later on the server's clock.
    LocalUpgradesManager& Restart(std::optional<int> serverTime) {
        // The records are copied out before Begin destroys the engine.
        Store().Flush();
        std::map<std::string, std::string> saved;
        // Only the station, the panel and the wallet are carried over. The game state's own record
        // is not, so flags set on GameManager have to be set again after a restart.
        for (const char* key : {kStation, kPanel, SaveProgression::kSaveIdentifier}) {
            if (Store().HasKey(key)) saved[key] = Store().GetString(key);
        }
        Begin(saved, serverTime);
        return Start();
    }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine->Step(kFrame);
    }

    // Needs a loaded floor with a station; it dereferences the result without a check.
    static LocalUpgradesManager& station() { return *FindObject<LocalUpgradesManager>(); }
    static LocalUpgradePanel& panel() { return *LocalUpgradePanel::Instance(); }
    static SaveProgression& wallet() { return *GameManager::Instance()->m_SaveProgression; }
    static FakeWorker& worker(const char* name) {
        // The search also has to return inactive objects, since the cleaner is looked up before
        // being hired.
        for (FakeWorker* found : FindAllObjects<FakeWorker>()) {
            if (found->gameObject().name() == name) return *found;
        }
        throw std::logic_error(name);
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> labels;
        // Labels come in the order the panel lists them, which the tests compare.
        for (const LocalUpgradeButton* row : panel().shownButtons()) labels.push_back(row->ReturnButtonLabelName());
        return labels;
    }
    static int Level(const std::string& label) {
        for (const LocalUpgradeInfo& info : station().infos()) {
            if (info.GetUpgradeData().upgradeLabel == label) return info.GetCurrentLevel();
        }
        // Tells a label the station does not hold apart from one at level 0.
        return -1;
    }

    // Optional so that a run can be ended and a new one built inside the same test.
    std::optional<Engine> engine;
    std::shared_ptr<Clock> clock;
};

TEST_F(LocalUpgradesTest, PricesComeFromTheFloorsAndLevelsListAndLastForEveryLevelBeyond) {
    struct Case {
        int floor, level;
        std::string document;
        std::vector<int> prices;
    };
    // A document key is the floor times 100 plus the position of the price, counted from 1: on
    // floor 2, 201 replaces the first price and 203 the third, and the others stay the station's
    // own. The lists hold six prices, so the seventh level asked for repeats the sixth.
    const Case cases[] = {
        {1, 1, "", {60, 80, 100, 120, 135, 150, 150}},
        {1, 5, "", {1250, 1350, 1400, 1500, 1600, 1850, 1850}},
        {2, 3, "{201:10,203:30}", {10, 2, 30, 4, 5, 6, 6}},
        // Another floor's keys, or a list that cannot be read, leave the station's own prices.
        {2, 3, "{101:10}", {1, 2, 3, 4, 5, 6, 6}},
        {2, 3, "[oops", {1, 2, 3, 4, 5, 6, 6}},
        {5, 1, "", {1, 2, 3, 4, 5, 6, 6}},
    };
    for (const Case& c : cases) {
        Begin({});
        // Only the list of floor 2, level 3 is written, so a case with a document must use that
        // floor and level.
        if (!c.document.empty()) Orvelin::remoteConfig().Floor2Level3LocalUpgradePriceList = c.document;
        Scenes::LoadNow("1_Floor");
        // Floor and level choose the remote list while the upgrades load, so they are set after
        // the scene load and before LoadLocalUpgrade.
        station().m_FloorNumber = c.floor;
        station().m_Level = c.level;
        station().LoadLocalUpgrade();
        std::vector<int> prices;
        prices.reserve(7);
        for (int level = 0; level < 7; ++level) prices.push_back(station().GetPriceUpgrade(level));
        EXPECT_EQ(prices, c.prices) << "floor " << c.floor << " level " << c.level << " " << c.document;
    }
}

TEST_F(LocalUpgradesTest, LoadingAppliesEveryUpgradeAlsoAtLevelZeroAndToWorkersNotHiredYet) {
    Start();
    EXPECT_EQ(worker("Nurse").applied, (std::map<std::string, int>{{"NurseCarry", 0}, {"NurseSpeed", 0}}));
    EXPECT_EQ(worker("Cleaner").applied.at("CleanerSpeed"), 0);
    EXPECT_FALSE(station().IsMaxUpgraded());
    // The two nurse upgrades, the doctor's and the cleaner's have 16 levels between them; the
    // cleaner counts although not hired.
    EXPECT_EQ(station().ReturnStarXpMaximum(), (5 + 5 + 1 + 5) * StepRewards::kStars);
    EXPECT_EQ(station().ReturnLessCostUpgradePrice(), 60);
}

TEST_F(LocalUpgradesTest, ALevelIsBoughtOnlyWithTheCashForItAndCountsAsOneStarredStep) {
    Start();
    int starEvents = 0, completions = 0, tasks = 0;
    // Subscribed after Start, so anything raised while loading is not counted.
    StepRewards::m_IncreaseStarCount.Subscribe(station(), [&] { ++starEvents; });
    IUnlock::m_UnlockSecondPurchareAreas.Subscribe(station(), [&](bool showLocks) {
        EXPECT_FALSE(showLocks);
        ++completions;
    });
    station().m_Task.Subscribe(station(), [&] { ++tasks; });

    // One short of the first price of 60: nothing may be taken, raised or levelled.
    wallet().AddMoney(59);
    station().ActivatePanel();
    station().OnUpgradeLevelUp.Raise("NurseSpeed");
    EXPECT_EQ(Level("NurseSpeed"), 0);
    EXPECT_EQ(wallet().ReturnMoney(), 59);
    EXPECT_EQ(starEvents + completions + tasks, 0);

    // Now 90 in the wallet: the level costs 60 and leaves 30, and the next one is priced at 80.
    wallet().AddMoney(31);
    station().OnUpgradeLevelUp.Raise("NurseSpeed");
    EXPECT_EQ(Level("NurseSpeed"), 1);
    EXPECT_EQ(wallet().ReturnMoney(), 30);
    EXPECT_EQ(worker("Nurse").applied.at("NurseSpeed"), 1);
    EXPECT_EQ(panel().GetLocalUpgradePrice("NurseSpeed"), 80);
    EXPECT_EQ(starEvents, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(station().ReturnCollectedStars(), 5);
    EXPECT_EQ(station().CheckIsTaskCompleted(UpgradeScopeType::NURSE), 1);

    // A label that belongs to no upgrade is ignored, without a star or an error.
    station().OnUpgradeLevelUp.Raise("Nobody");
    EXPECT_EQ(starEvents, 1);
}

TEST_F(LocalUpgradesTest, TheLevelItsPriceAndThePaymentSurviveAQuitTogether) {
    Start();
    wallet().AddMoney(100);
    // The purchase itself writes the station's record; no save is called for here.
    station().OnUpgradeLevelUp.Raise("NurseSpeed");
    // The station's record keeps the level as before, with the next price beside it.
    EXPECT_THAT(Store().GetString(kStation), testing::HasSubstr("NurseSpeed/price"));

    Restart(1'000'000);
    EXPECT_EQ(Level("NurseSpeed"), 1);
    // Prices are known to the panel only once a station has opened it, so the answer before that
    // is 0.
    EXPECT_EQ(panel().GetLocalUpgradePrice("NurseSpeed"), 0) << "nothing is opened yet";
    station().ActivatePanel();
    EXPECT_EQ(panel().GetLocalUpgradePrice("NurseSpeed"), 80);
    // 100 less the 60 paid. Level and payment must survive together, or a restart would give away
    // a level or lose the cash.
    EXPECT_EQ(wallet().ReturnMoney(), 40);
    EXPECT_EQ(station().ReturnLevelCount(), 1);
    EXPECT_EQ(worker("Nurse").applied.at("NurseSpeed"), 1);

    // Restoring twice is restoring once.
    const SaveState saved = station().CaptureState();
    // Restoring has to replace the levels, not add to them: adding would make the level count 2.
    station().RestoreState(saved);
    station().RestoreState(saved);
    EXPECT_EQ(station().CaptureState().entries(), saved.entries());
    EXPECT_EQ(station().ReturnLevelCount(), 1);
}

TEST_F(LocalUpgradesTest, ARestoredLevelTakesThePriceThatTheRemoteListGivesItAndOtherwiseKeepsItsOwn) {
    struct Case {
        const char* document;
        int price;
        const char* why;
    };
    // The purchase brings NurseSpeed to level 1, so the price in question is the second one, key
    // 102. A remote value for it beats the saved 80; a list that names only 101 leaves the saved
    // 80, not the 2 from the station's own list.
    const Case cases[] = {
        {"{102:95}", 95, "the remote list prices the second level anew"},
        {"{101:70}", 80, "the remote list leaves the second level to the station, which asked 80 for it"},
    };
    for (const Case& c : cases) {
        Begin({});
        Start();
        wallet().AddMoney(100);
        station().OnUpgradeLevelUp.Raise("NurseSpeed");
        ASSERT_EQ(Level("NurseSpeed"), 1);

        Store().Flush();
        // Only the station's record goes into the new run; the wallet is not needed to read a
        // price.
        Begin({{kStation, Store().GetString(kStation)}});
        // Set after Begin and before the floor loads, so that the restored level meets the new
        // list.
        Orvelin::remoteConfig().Floor1Level1LocalUpgradePriceList = c.document;
        Start().ActivatePanel();
        EXPECT_EQ(panel().GetLocalUpgradePrice("NurseSpeed"), c.price) << c.why;
    }
}

TEST_F(LocalUpgradesTest, ARecordWithoutPricesHasThemWorkedOutFromItsLevels) {
    Start();
    // Levels alone, without the "/price" entries. Level 2 leads to the third price of 60, 80, 100;
    // the unknown label is dropped, which leaves 2 + 1 = 3 levels in two infos.
    SaveState old{{"NurseSpeed", 2}, {"Unknown", 4}, {"DoctorSpeed", 1}};
    station().RestoreState(old);
    station().ActivatePanel();
    EXPECT_EQ(panel().GetLocalUpgradePrice("NurseSpeed"), 100);
    EXPECT_EQ(station().ReturnLevelCount(), 3);
    EXPECT_EQ(station().infos().size(), 2U);
}

TEST_F(LocalUpgradesTest, ThePanelListsHiredWorkersUpgradesBelowTheirMaximumAndOnlyTheTasksScopeDuringATask) {
    Start();
    station().ActivatePanel();
    EXPECT_TRUE(panel().shown());
    // Rows follow the order of the workers and their upgrades; the cleaner's is absent while the
    // cleaner is not hired.
    EXPECT_THAT(Rows(), ElementsAre("NurseSpeed", "NurseCarry", "DoctorSpeed"));

    GameManager::Instance()->m_UpgradeTask = true;
    // The scope limits the list only while m_UpgradeTask is set; turning the flag off below brings
    // the other scopes back.
    station().m_WorkerTypeTask = UpgradeScopeType::NURSE;
    station().ActivatePanel();
    EXPECT_THAT(Rows(), ElementsAre("NurseSpeed", "NurseCarry"));

    GameManager::Instance()->m_UpgradeTask = false;
    wallet().AddMoney(100);
    // Costs 60 of the 100 and reaches the doctor's maximum of 1, so the row is gone at the next
    // opening.
    station().OnUpgradeLevelUp.Raise("DoctorSpeed");
    station().ActivatePanel();
    EXPECT_THAT(Rows(), ElementsAre("NurseSpeed", "NurseCarry"));
}

TEST_F(LocalUpgradesTest, AStationWhoseUpgradesAreAllAtTheirMaximumSaysSoAndClosesThePanel) {
    Scenes::LoadNow("1_Floor");
    // With no upgrades at all, the station counts as fully upgraded. Opening and loading both meet
    // that state, yet m_OnMax is raised only once.
    station().m_WorkerUpgradeData = {};
    int maxed = 0;
    station().m_OnMax.Subscribe(station(), [&] { ++maxed; });
    station().ActivatePanel();
    station().LoadLocalUpgrade();
    EXPECT_EQ(maxed, 1);
    EXPECT_FALSE(panel().shown());
    EXPECT_TRUE(station().IsMaxUpgraded());
}

TEST_F(LocalUpgradesTest, RewardedCashLocksAfterThreeTakesUntilItsCoolDownHasPassedAlsoAcrossRestarts) {
    Start();
    GameManager::Instance()->m_IsRewardVideoDisable = true;
    station().ActivatePanel();
    // The fourth take comes after the lock and pays nothing, so the wallet ends at 450.
    for (int take = 0; take < 4; ++take) panel().GiveRewardWatchAD();
    Play(1);
    EXPECT_EQ(wallet().money(), 3 * kBag);
    EXPECT_TRUE(panel().coolingDown());
    const int start = panel().adCashDelayStartTime();
    // Not an exact value, because the time may have moved on since the clock was read.
    EXPECT_GE(start, 1'000'000);

    // The cool-down lasts 43,200 on the server's clock: one short of it the panel is still locked
    // with its start unchanged, and at the full length it opens and the start returns to 0.
    Restart(start + 43'199);
    EXPECT_TRUE(panel().coolingDown());
    EXPECT_EQ(panel().adCashDelayStartTime(), start);
    // Set again, since the restart did not carry the game state's record.
    GameManager::Instance()->m_IsRewardVideoDisable = true;
    const int before = wallet().money();
    panel().GiveRewardWatchAD();
    EXPECT_EQ(wallet().money(), before);

    Restart(start + 43'200);
    EXPECT_FALSE(panel().coolingDown());
    EXPECT_EQ(panel().adCashDelayStartTime(), 0);
}

TEST_F(LocalUpgradesTest, ACoolDownStoredAsStartingLaterThanNowStartsAgainFromNow) {
    Start();
    GameManager::Instance()->m_IsRewardVideoDisable = true;
    for (int take = 0; take < 3; ++take) panel().GiveRewardWatchAD();
    const int start = panel().adCashDelayStartTime();
    const std::string key = panel().GetComponent<SaveableEntity>()->GetUniqueIdentifier();
    // Puts a start at the largest 32-bit int, far beyond the clock, over the record of the three
    // takes. Taken at its word, it would keep the panel locked almost for good.
    Store().SetString(key, R"({"LocalUpgradePanel":{"adcash_take_index":"3","adcash_delay_time":"2147483647"}})");
    Restart(start + 100);
    EXPECT_TRUE(panel().coolingDown());
    // The start is moved to the time of the restart, so the lock ends one full cool-down after
    // that.
    EXPECT_EQ(panel().adCashDelayStartTime(), start + 100);
    Restart(start + 100 + 43'200);
    EXPECT_FALSE(panel().coolingDown());
}

TEST_F(LocalUpgradesTest, WithoutServerTimeTheCoolDownNeitherStartsFromMinusOneNorEnds) {
    Begin({}, std::nullopt);
    Start();
    GameManager::Instance()->m_IsRewardVideoDisable = true;
    for (int take = 0; take < 3; ++take) panel().GiveRewardWatchAD();
    EXPECT_TRUE(panel().coolingDown());
    // Locked with a start of 0 means the start is still waiting for a time; an open panel also has
    // 0, so coolingDown() must be read along with it.
    EXPECT_EQ(panel().adCashDelayStartTime(), 0);

    // A restart long after, still without a time, keeps it locked; once the clock answers it starts from then.
    Restart(std::nullopt);
    EXPECT_TRUE(panel().coolingDown());
    EXPECT_EQ(panel().adCashDelayStartTime(), 0);
    // The server recovers in the middle of the run. The panel has to ask again on its own, and 70
    // seconds leave room for that.
    clock->time = 2'000'000;
    Play(70);
    EXPECT_TRUE(panel().coolingDown());
    EXPECT_GE(panel().adCashDelayStartTime(), 2'000'000);

    // A running cool-down whose end cannot be known stays locked until it can.
    const int start = panel().adCashDelayStartTime();
    // Here the start is known and only the present time is missing, so the stored start must be
    // kept and not be replaced.
    Restart(std::nullopt);
    Play(70);
    EXPECT_TRUE(panel().coolingDown());
    EXPECT_EQ(panel().adCashDelayStartTime(), start);
    // Later than the start by more than 43,200, so the next answer ends the lock.
    clock->time = start + 50'000;
    Play(70);
    EXPECT_FALSE(panel().coolingDown());
}

TEST_F(LocalUpgradesTest, ThePanelOpensOncePerVisitWhenThePlayerStandsStillOnThePad) {
    Start();
    GameObject& player = GameObject::Create("Player");
    // Well off the pad, so that moving to the origin later counts as a new visit.
    player.SetPosition({20, 0, 0});
    player.AddComponent<CapsuleCollider>(0.4f, 2.0f, Vec3(0, 1, 0)).visitor = true;
    auto& mover = player.AddComponent<Mover>();
    mover.m_NavMeshAgent = player.AddComponent<NavAgent>();
    player.AddComponent<ShowUI>().m_Mover = mover;
    const auto walk = [&](double seconds, bool running) {
        // The movement input is given anew before each step, so the panel sees the same state in
        // every frame of the walk.
        for (double done = 0; done < seconds; done += kFrame) {
            if (running) {
                mover.AnimationTransitionMove(1, 0, 0);
            } else {
                mover.CancelMove();
            }
            engine->Step(kFrame);
        }
    };

    player.SetPosition(kZero);
    walk(0.5, true);
    EXPECT_FALSE(panel().shown()) << "walking across the pad";
    walk(0.5, false);
    EXPECT_TRUE(panel().shown());
    // Closed while the player is still on the pad; standing on must not open it again.
    panel().DiActivatePanel();
    walk(0.5, false);
    EXPECT_FALSE(panel().shown()) << "once per visit";

    player.SetPosition({20, 0, 0});
    // A few frames off the pad let the exit be noticed; without them the return would belong to
    // the same visit.
    walk(0.1, false);
    player.SetPosition(kZero);
    walk(0.5, false);
    EXPECT_TRUE(panel().shown());
}

TEST_F(LocalUpgradesTest, WithoutTheSeparateModeStationsSwitchThemselvesOff) {
    // Overrides the mode set by the fixture's constructor, before the floor loads. FindObject is
    // called directly because station() would dereference the null.
    Orvelin::remoteConfig().SeparateWorkersAndPlayerUpgrades = 0;
    Scenes::LoadNow("1_Floor");
    EXPECT_EQ(FindObject<LocalUpgradesManager>(), nullptr);
}

}  // namespace
}  // namespace velmora
