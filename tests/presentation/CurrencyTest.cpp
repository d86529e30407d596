/*
 * Follows rewards from the grant, through icons flying to a counter, to the wallet and the saved
 * record. The save runs ahead of the display: a granted sum is stored at once, while the wallet
 * and counter catch up as icons land. Floor builds the smallest scene that can do this, and its
 * Play records what the counter showed. The star fly-in is tested apart, on its own pool.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/progression/StepRewards.h"
#include "core/saving/SaveableEntity.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "presentation/currency/StartUiSpawner.h"

namespace velmora {
namespace {

/// A floor's wallet, its cash counter and the cash fly-in.
struct Floor {
    // The order matters: the wallet is given the UIManager and the GameManager the wallet, so each
    // must exist before the next. The cash spawner comes last, once there is a wallet to pay into.
    Floor() {
        GameObject& hudObject = GameObject::Create("HUD");
        auto& manager = hudObject.AddComponent<UIManager>();
        GameObject& ticketHolder = hudObject.AddChild("Tickets");
        GameObject& gemHolder = hudObject.AddChild("Gems");
        counter = hudObject.AddChild("Money").AddComponent<ui::Text>();
        manager.m_MoneyText = *counter;
        manager.m_TicketText = ticketHolder.AddChild("Count").AddComponent<ui::Text>();
        manager.m_GemText = gemHolder.AddChild("Count").AddComponent<ui::Text>();
        manager.m_TicketHolder = ticketHolder;
        manager.m_GemHolder = gemHolder;

        GameObject& walletObject = GameObject::Create("Wallet");
        walletObject.AddComponent<SaveableEntity>(SaveProgression::kSaveIdentifier);
        wallet = walletObject.AddComponent<SaveProgression>();
        wallet->m_UiManager = manager;
        GameObject::Create("Game").AddComponent<GameManager>().m_SaveProgression = *wallet;

        spawner = Instantiate("Cash", [](GameObject& root) {
                      auto& added = root.AddComponent<CashUISpawner>();
                      added.cashParticleEmitter = root.AddComponent<ParticleSystem>();
                      added.particleDestination = root.AddChild("Counter", {200, 300, 0});
                      added.particleSpawnCenter = root.AddChild("Centre", {270, 480, 0});
                  }).GetComponent<CashUISpawner>();
        // Lets the new components run their first frames, so that tests begin with a counter
        // already showing its starting value.
        Play(0.1);
    }

    /// Plays frame by frame, noting each change of the counter.
    void Play(double seconds) {
        for (double done = 0; done < seconds - Time::kTolerance; done += Time::kPhysicsStep) {
            engine.Step(Time::kPhysicsStep);
            // Keeps changes only, so a value that stands for many frames is listed once.
            if (shown.empty() || shown.back() != counter->text()) shown.push_back(counter->text());
        }
    }

    static std::string Saved() { return Store().GetString(SaveProgression::kSaveIdentifier); }
    // The whole saved text for a wallet holding cash alone, compared character by character.
    // Doubled braces are fmt's escape for one, so Record(20) holds "MoneyCount":"20" with tickets
    // and gems at "0". A new saved field in SaveProgression has to be added here too.
    static std::string Record(int cash) {
        return fmt::format(R"({{"SaveProgression":{{"MoneyCount":"{}","TicketCount":"0","GemCount":"0"}}}})", cash);
    }

    // Declared first so that it is destroyed last, after the references to its objects.
    Engine engine;
    Ref<ui::Text> counter;
    Ref<SaveProgression> wallet;
    Ref<CashUISpawner> spawner;
    std::vector<std::string> shown;
};

// Gives each test a Floor of its own; the table test below builds one per row instead.
class CurrencyTest : public testing::Test, protected Floor {};

// A reward of 100 goes out as 20 icons worth 5 each. Right after the grant the record already says
// 100 while the wallet still says 0.
TEST_F(CurrencyTest, ARewardIsSavedAtOnceAndTheCounterCatchesUpFiveAtATime) {
    shown.clear();
    EXPECT_EQ(spawner->GrantReward(100), 20);
    EXPECT_EQ(Saved(), Record(100));
    EXPECT_EQ(wallet->ReturnMoney(), 0);
    Play(5);
    std::vector<std::string> steps;
    for (int cash = 0; cash <= 100; cash += 5) steps.push_back(std::to_string(cash));
    EXPECT_THAT(shown, testing::IsSupersetOf({"5", "50", "100"}));
    // Two icons may land in one frame and skip a value, so the counter need not show each multiple
    // of 5, but it may show nothing else.
    EXPECT_THAT(steps, testing::IsSupersetOf(shown));
    EXPECT_EQ(wallet->ReturnMoney(), 100);
}

// Money that no icon carries must still arrive. 3 is less than one icon's worth, 103 leaves 3 over
// after 20 icons, and with a limit of 1 the 7 sent first leaves no room for the icons of the 50,
// yet the total reaches 57.
TEST(CurrencyRewardTest, TheCounterCatchesUpWithARewardThatSendsFewOrNoIcons) {
    const struct {
        const char* name;
        int iconLimit;
        std::function<void(CashUISpawner&)> before;
        int reward, total;
    } cases[] = {
        {"too small for an icon", 10000, [](CashUISpawner&) {}, 3, 3},
        {"a remainder below one icon", 10000, [](CashUISpawner&) {}, 103, 103},
        {"icons refused at the limit", 1, [](CashUISpawner& hud) { hud.SpawnCurrency(nullptr, 7); }, 50, 57},
    };
    for (const auto& [name, iconLimit, before, reward, total] : cases) {
        SCOPED_TRACE(name);
        Floor floor;
        // Set before the row's own preparation, which has to run under the limit.
        floor.spawner->maxParticles = iconLimit;
        before(*floor.spawner);
        floor.spawner->GrantReward(reward);
        floor.Play(5);
        EXPECT_EQ(floor.counter->text(), std::to_string(total));
        EXPECT_EQ(floor.wallet->ReturnMoney(), total);
        EXPECT_EQ(Floor::Saved(), Floor::Record(total));
    }
}

// 12 and 8 are still in flight after 0.1 seconds, so the wallet holds 0. Pausing must save their
// sum, 20, and the later landings must not add it again, which would make 40.
TEST_F(CurrencyTest, BillsStillInFlightAreSavedWhenTheGameIsSentAway) {
    spawner->SpawnCurrency(nullptr, 12);
    spawner->SpawnCurrency(nullptr, 8);
    Play(0.1);
    EXPECT_EQ(wallet->money(), 0);
    engine.SetPaused(true);
    EXPECT_EQ(Saved(), Record(20));

    // Back in the game, they land for show only.
    engine.SetPaused(false);
    Play(5);
    EXPECT_EQ(counter->text(), "20");
    EXPECT_EQ(wallet->ReturnMoney(), 20);
}

TEST(StarFlyInTest, FiveStarsLandOneStarEachAndGoBackToThePool) {
    Engine engine;
    GameObject& hud = Instantiate("Stars", [](GameObject& root) {
        auto& pool = root.AddChild("Pool").AddComponent<StartUIPooler>();
        pool.m_UIStar = [](GameObject&) {};
        auto& spawner = root.AddComponent<StartUiSpawner>();
        spawner.m_StarUiPooler = pool;
        // The stars aim at the icon inside the counter, while the size checked at the end is that
        // of the counter itself.
        spawner.m_MovePosition = root.AddChild("Counter", {400, 900, 0}).AddChild("Icon");
    });
    const StartUIPooler& pool = *hud.GetComponentInChildren<StartUIPooler>();
    const GameObject& counter = *hud.FindChild("Counter");
    GameObject& pad = GameObject::Create("Pad");
    int landed = 0;
    StartUiSpawner::IncreaseStars.Subscribe(hud, [&] { ++landed; });

    // Twice at once: the pool grows for the second batch.
    StepRewards::m_GiveStars.Raise(pad);
    // No frame passes between the two calls, so no star of the first batch can be back for reuse
    // and the pool ends with 2 * kStars children.
    StepRewards::m_GiveStars.Raise(pad);
    for (int frame = 0; frame < 100; ++frame) engine.Step(Time::kPhysicsStep);
    EXPECT_EQ(landed, 2 * StepRewards::kStars);
    int flying = 0;
    // Adds one for each star still active; zero means that all have been put back.
    for (const GameObject* star : pool.transform().children()) flying += star->activeSelf();
    EXPECT_EQ(flying, 0);
    EXPECT_EQ(pool.transform().children().size(), 2u * StepRewards::kStars);
    // The landings must leave the counter at its normal size.
    EXPECT_EQ(counter.localScale(), Vec3(1));
}

}  // namespace
}  // namespace velmora
