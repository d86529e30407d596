/*
 * Tests the reward bag in two layers. BagValueTest loads a bare scene and raises the cost event to
 * see which value the RewardManager settles on under different tunables. RewardBagTest builds the
 * real ground floor, has its first bag offered, and follows it through button, payment, hiding and
 * return. Both clear the store and set the tunables they need before loading the scene, because a
 * loaded scene takes up what it finds there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "content/floor/GroundFloor.h"
#include "core/GameManager.h"
#include "core/progression/GameProgressionManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "liveops/RewardManager.h"
#include "liveops/bags/Reward.h"
#include "liveops/bags/RewardButtonUI.h"
#include "liveops/bags/RewardLabel.h"
#include "presentation/audio/Sounds.h"
#include "production/player/PlayerController.h"
#include "services/publisher/Orvelin.h"
#include "support/GameState.h"

namespace velmora {
namespace {

using testing::HasSubstr;

constexpr double kFrame = 1.0 / 60;

/// The bag value alone: the game state and the keeper, with the tunables as each case sets them.
class BagValueTest : public testing::Test {
protected:
    // Clears the store first, so no bag value saved by an earlier test is restored. The scene is
    // only registered here; a test can change the tunables before it calls Load.
    BagValueTest() {
        Store().DeleteAll();
        Scenes::Register("Bags", [](GameObject& root) {
            AddGameState(root);
            GameObject& keeper = root.AddChild("RewardManager");
            keeper.AddComponent<SaveableEntity>("floor1/RewardManager");
            keeper.AddComponent<RewardManager>().m_FloorNumber = 1;
        });
    }

    // Loading again in the same test acts as a restart: the scene is new while the store stays.
    // References from the load before must not be used after it.
    RewardManager& Load() {
        Scenes::LoadNow("Bags");
        engine.Step(kFrame);
        return *RewardManager::Instance();
    }

    Engine engine;
};

TEST_F(BagValueTest, FollowsTheNewestStepPriceAsTheTunablesSay) {
    struct Case {
        const char* name;
        // A plain function pointer, which is why the lambdas below capture nothing.
        void (*tune)(TessarkConfig&);
        int bought;
        int before;
        int cost;
        int value;
    };
    const auto none = [](TessarkConfig&) {};
    const auto capped = [](TessarkConfig& t) { t.VideoBagMaximumCost = 1500; };
    const auto lowered = [](TessarkConfig& t) {
        t.ActivateLowerVideoBadCost = 1;
        t.LowerVideoBagCostProcent = "{1:60,2:100}";
    };
    // The columns are objects bought, value before, cost raised and value expected. At 47 objects
    // the cost drops by 20%: 1000 becomes 800, and 1030 becomes 824, which is rounded up to 825.
    // The cap of 1500 takes hold at 223 objects and not yet at 222.
    const Case cases[] = {
        {"a dearer step raises it", none, 10, 100, 250, 250},
        {"a cheaper one keeps it", none, 10, 250, 200, 250},
        {"the cap applies from its object count, also downwards", capped, 223, 2000, 4000, 1500},
        {"the cap waits for its object count", capped, 222, 2000, 4000, 4000},
        {"half way through the span a fifth of 40% is cut", lowered, 47, 100, 1000, 800},
        {"the cut cost is rounded up to a quarter", lowered, 47, 100, 1030, 825},
        {"far past the span it falls to the minimum", lowered, 400, 100, 1000, 100},
    };
    for (const Case& c : cases) {
        // The configuration is global and outlives a case, so it is reset before the case tunes
        // it, and both happen before Load.
        Orvelin::remoteConfig() = {};
        c.tune(Orvelin::remoteConfig());
        RewardManager& rewards = Load();
        // Set after Load, so the case's numbers replace whatever the scene restored from the case
        // before.
        GameManager::Instance()->m_HowMuchObjectUnlocked = c.bought;
        rewards.m_MoneyReward = c.before;
        GameProgressionManager::m_UpdateRewardManagerBagCost.Raise(c.cost);
        EXPECT_EQ(rewards.m_MoneyReward, c.value) << c.name;
    }
}

TEST_F(BagValueTest, IsRaisedToTheMinimumAndKeptAcrossRestarts) {
    RewardManager& rewards = Load();
    EXPECT_EQ(rewards.m_MoneyReward, TessarkConfig{}.VideoBagMinimumCost);
    // Raising the cost also saves the value at once, as text, and the second Load reads it back.
    GameProgressionManager::m_UpdateRewardManagerBagCost.Raise(320);
    EXPECT_THAT(Store().GetString("floor1/RewardManager"), HasSubstr(R"("RewardCount":"320")"));
    EXPECT_EQ(Load().m_MoneyReward, 320);
}

TEST_F(BagValueTest, AMalformedLoweringTableIsLoggedAndItsDefaultKept) {
    Orvelin::remoteConfig().ActivateLowerVideoBadCost = 1;
    // Cut off in the middle of the second entry, so it cannot be parsed.
    Orvelin::remoteConfig().LowerVideoBagCostProcent = "{1:60,2:";
    std::vector<std::string> warned;
    Object listener;
    // Subscribed before Load, because the warning comes while the scene loads.
    Log::OnMessage().Subscribe(listener, [&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warned.push_back(line);
    });
    RewardManager& rewards = Load();
    EXPECT_THAT(warned, testing::Contains(HasSubstr("LowerVideoBagCostProcent")));
    EXPECT_EQ(rewards.ReturnLowerProcent(), 0);
    // The object count at which a valid table cuts 1000 to 800; with the default of 0 percent the
    // full 1000 stays.
    GameManager::Instance()->m_HowMuchObjectUnlocked = 47;
    GameProgressionManager::m_UpdateRewardManagerBagCost.Raise(1000);
    EXPECT_EQ(rewards.m_MoneyReward, 1000);
}

/// The ground floor, whose first bag the progression has offered.
class RewardBagTest : public testing::Test {
protected:
    // The show time must be set before the floor is built. The bag is found by the name of its
    // parent, then offered as the progression would do it, and its label is fetched half a second
    // later.
    RewardBagTest() {
        Store().DeleteAll();
        Orvelin::remoteConfig().VideoBagRewardShowTime = 2;
        Scenes::Register("1_Floor", content::BuildGroundFloor);
        Scenes::LoadNow("1_Floor");
        Play(0.5);
        for (Reward* found : FindAllObjects<Reward>()) {
            if (found->gameObject().parent()->name() == "RewardBag1") bag = found;
        }
        bag->ActivatePurchare(0, false);
        Play(0.5);
        label = bag->ReturnRewardLabel();
    }

    void Play(double seconds) {
        // Plays whole frames until at least `seconds` have passed.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    static SaveProgression& wallet() { return *GameManager::Instance()->m_SaveProgression; }
    static GameObject& player() { return FindObject<PlayerController>()->gameObject(); }

    Engine engine;
    Ref<Reward> bag;
    Ref<RewardLabel> label;
};

TEST_F(RewardBagTest, AWalkUpOffersATicketWhenOneCanBeSpentAndElseAnAd) {
    ASSERT_TRUE(bag->IsRewardSpawned());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->m_Text->text(), fmt::format("+{}", RewardManager::Instance()->m_MoneyReward));

    // The wallet of the cleared store has no ticket, so the ad is offered.
    bag->ActivateRewardButton();
    EXPECT_TRUE(label->m_WatchAdButton->activeSelf());
    EXPECT_FALSE(label->m_TicketButton->activeSelf());
    bag->DisableRewardButton();
    // Closing takes some time, so the button is checked after half a second and not at once.
    Play(0.5);
    EXPECT_FALSE(label->m_WatchAdButton->activeSelf());

    wallet().AddTicket(2);
    bag->ActivateRewardButton();
    EXPECT_TRUE(label->m_TicketButton->activeSelf());
    EXPECT_FALSE(label->m_WatchAdButton->activeSelf());
}

TEST_F(RewardBagTest, ATakenBagPaysItsValueHidesAndComesBack) {
    // Read before the bag is taken, so both payments are compared with the same value.
    const int value = RewardManager::Instance()->m_MoneyReward;
    wallet().AddTicket(2);
    const int cash = wallet().money();

    bag->ActivateRewardButton();
    label->GiveRewardBagUseTicked();
    EXPECT_EQ(wallet().money(), cash + value);
    EXPECT_EQ(wallet().tickets(), 1);
    EXPECT_FALSE(bag->IsRewardSpawned());
    // The second call finds the bag already hidden, so neither cash nor a ticket may move.
    label->GiveRewardBagUseTicked();
    EXPECT_EQ(wallet().money(), cash + value) << "a hidden bag pays nothing";

    // Longer than the show time of 2 seconds set in the constructor, after which the bag is back.
    Play(2.5);
    ASSERT_TRUE(bag->IsRewardSpawned());
    // Without an ad ready the ad button does nothing; the debug switch stands in for a watched ad.
    wallet().RemoveTicket(1);
    // With the last ticket gone the ad is the way left. The two payments, one by ticket and one by
    // ad, make 2 * value.
    bag->ActivateRewardButton();
    label->GiveRewardBagWatchAD();
    EXPECT_TRUE(bag->IsRewardSpawned());
    GameManager::Instance()->m_IsRewardVideoDisable = true;
    label->GiveRewardBagWatchAD();
    EXPECT_EQ(wallet().money(), cash + 2 * value);
    EXPECT_EQ(wallet().tickets(), 0);
    EXPECT_FALSE(bag->IsRewardSpawned());
}

TEST_F(RewardBagTest, EachIconOfATakenBagPlaysTheMoneySound) {
    // A long clip with no limits, so that every start is still heard at the end.
    SoundEffect& sound = The::Sounds().moneySpawn;
    sound.clips = {std::make_shared<AudioClip>(AudioClip{"coin", 10, {}})};
    sound.minDelay = 0;
    sound.maxConcurrentSounds = 0;
    // Counts sources still playing the clip, which works because its length of 10 outlasts the 2
    // seconds played.
    const auto heard = [] {
        return std::ranges::count_if(FindAllObjects<AudioSource>(), [](const AudioSource* source) {
            return source->isPlaying() && source->clip && source->clip->name == "coin";
        });
    };
    wallet().AddTicket(1);
    bag->ActivateRewardButton();
    label->GiveRewardBagUseTicked();
    Play(2);
    // One icon stands for 5 of the value, so a bag of 100 would be heard 20 times.
    EXPECT_EQ(heard(), RewardManager::Instance()->m_MoneyReward / 5);
}

TEST_F(RewardBagTest, ThePlayerOpensTheButtonByWalkingUpAndClosesItByWalkingAway) {
    player().SetPosition(bag->transform().position());
    // Moving the player is not enough by itself; frames must run before the bag notices.
    Play(0.2);
    EXPECT_TRUE(label->IsButtonShown());
    player().SetPosition(bag->transform().position() + Vec3(4, 0, 0));
    Play(0.2);
    EXPECT_FALSE(label->IsButtonShown());
}

TEST_F(RewardBagTest, TheHudButtonPaysItsSumForAnAdAndHides) {
    auto& button = *FindAllObjects<RewardCashButton>().front();
    // The button pays the sum it was activated with, not the value held by the RewardManager.
    button.ButtonActivation(250);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_EQ(button.m_MoneyText->text(), "+250");
    const int cash = wallet().money();
    GameManager::Instance()->m_IsRewardVideoDisable = true;
    button.ActivateBagReward();
    EXPECT_EQ(wallet().money(), cash + 250);
    EXPECT_FALSE(button.IsShown());
    EXPECT_FALSE(button.gameObject().activeSelf());
}

}  // namespace
}  // namespace velmora
