/*
 * Pays bills into piles and tip spots, moves a player's collider over them and follows the value
 * to the wallet, the counter and the saved record. Floor builds the whole scene, and Play advances
 * it in fixed frames, so the tests are written around known durations: bills need about a second
 * to land and the magnet a fifth of a second to pull. A bill has to land before it can be taken,
 * which is why payments are followed by a wait before the player moves in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/money/ClientPayMoney.h"
#include "core/money/CollectMoney.h"
#include "core/money/CostumerTips.h"
#include "core/money/Money.h"
#include "core/money/MoneyObjectPool.h"
#include "core/money/MoneyTicketUiSpawner.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

using testing::ElementsAreArray;

// Wider than the player's starting radius of 0.5, so standing on one spot leaves the bills on its
// neighbours alone.
constexpr float kAnchorSpacing = 3;
// Out of reach of the piles even with the magnet's radius of 6. The player waits here whenever
// bills must stay where they are.
constexpr Vec3 kFarAway{100, 0, 100};

/// A floor with its wallet, cash fly-in, bill pool and a player who walks over the piles.
struct Floor {
    Floor() {
        GameObject& walletObject = GameObject::Create("Wallet");
        // The saveable entity carries the identifier under which SavedCash later looks the record
        // up.
        walletObject.AddComponent<SaveableEntity>(SaveProgression::kSaveIdentifier);
        wallet = walletObject.AddComponent<SaveProgression>();
        game = GameObject::Create("Game").AddComponent<GameManager>();
        game->m_SaveProgression = *wallet;

        hud = Instantiate("Cash", [](GameObject& root) {
                  auto& spawner = root.AddComponent<CashUISpawner>();
                  spawner.cashParticleEmitter = root.AddComponent<ParticleSystem>();
                  spawner.particleDestination = root.AddChild("Counter", {200, 300, 0});
                  // Icons start out around the same counter they fly to.
                  spawner.particleSpawnCenter = spawner.particleDestination;
              }).GetComponent<CashUISpawner>();

        pool = GameObject::Create("Pool").AddComponent<MoneyObjectPool>();
        // The pool builds its bills with this function. The tag and the collider are set here
        // because each bill has to be recognised and touched by the player.
        pool->m_MoneyTemplate = [](GameObject& root) {
            root.SetTag(Money::kTag);
            auto& bill = root.AddComponent<Money>();
            bill.m_Collider = root.AddComponent<BoxCollider>(Vec3(0.3f, 0.05f, 0.6f));
        };

        player = Instantiate("Player", [](GameObject& root) {
                     auto& capsule = root.AddComponent<CapsuleCollider>(0.5f, 2.0f, Vec3(0, 1, 0));
                     capsule.visitor = true;
                     auto& collect = root.AddComponent<CollectMoney>();
                     collect.m_CapsureCollider = capsule;
                     collect.m_ParticalSystem = root.AddChild("Magnet").AddComponent<ParticleSystem>();
                     collect.m_ParticalSystem->loop = true;
                 }).GetComponent<CollectMoney>();
        // Parked away from the origin, where piles are built by default, so nothing is collected
        // until a test asks for it.
        player->transform().SetPosition(kFarAway);
    }

    /// A pile with `anchors` spots a layer, along x from the origin.
    ClientPayMoney& AddPile(int anchors, int layers = 20, const Vec3& origin = kZero) {
        // The setup function fills in the spawn point, the layer count and the anchors while the
        // object is being instantiated. Anchors stand at x = 0, 3, 6 and so on relative to the
        // pile, and a pile with no anchors is a valid case.
        return *Instantiate("Pile", [&](GameObject& root) {
                    root.SetPosition(origin);
                    auto& pile = root.AddComponent<ClientPayMoney>();
                    pile.m_MoneySpawnPosition = root.AddChild("Spawn", {0, 1, -4});
                    pile.m_MoneyHigh = layers;
                    for (int i = 0; i < anchors; ++i) {
                        pile.m_MoneyMovePositions.emplace_back(
                            root.AddChild("Spot", {kAnchorSpacing * static_cast<float>(i), 0, 0}, 90));
                    }
                }).GetComponent<ClientPayMoney>();
    }

    void Play(double seconds, double frame = Time::kPhysicsStep) {
        // The tolerance keeps rounding in the running sum from adding a frame: a sum that ends a
        // hair below the target counts as having reached it. A duration that is not a multiple of
        // the frame is rounded up to the next whole frame.
        for (double done = 0; done < seconds - Time::kTolerance; done += frame) engine.Step(frame);
    }

    /// Stands on a spot until its bills are touched, then leaves.
    void WalkOver(const Vec3& spot) {
        // The spot's height is dropped so that the player stays on the ground even when the spot
        // lies higher in a stack.
        player->transform().SetPosition({spot.x, 0, spot.z});
        Play(0.04);
        player->transform().SetPosition(kFarAway);
        // The move away is stepped as well, so the departure has been simulated before the test
        // pays again or returns.
        Play(0.04);
    }

    /// Long enough for every flight, of bills and of icons.
    void Settle() { Play(3); }

    template <class Place>
    static std::vector<int> Values(const Place& pile) {
        // Works for any place with a bills() list, piles and tip spots alike, and keeps the order
        // of that list.
        std::vector<int> values;
        for (const Ref<Money>& bill : pile.bills()) values.push_back(bill->ReturnMoneyValue());
        return values;
    }

    int BillsInWorld() const {
        // Bills are children of the pool whether in use or not, so the active ones are those lying
        // or flying anywhere in the world, over all piles together.
        int count = 0;
        for (const GameObject* bill : pool->transform().children()) count += bill->activeSelf();
        return count;
    }

    static int SavedCash() {
        // Reads the store and not the wallet, so it shows what would survive a restart. The number
        // is stored as text in quotes, and stoi stops at the closing quote: "MoneyCount":"17"
        // gives 17. The result -1 means that no amount was saved, which keeps it apart from a
        // saved 0.
        const std::string record = Store().GetString(SaveProgression::kSaveIdentifier);
        const std::string key = R"("MoneyCount":")";
        const auto at = record.find(key);
        return at == std::string::npos ? -1 : std::stoi(record.substr(at + key.size()));
    }

    // Must stay the first member: the constructor body creates objects in the running engine, and
    // the references below are destroyed before it.
    Engine engine;
    Ref<SaveProgression> wallet;
    Ref<GameManager> game;
    Ref<CashUISpawner> hud;
    Ref<MoneyObjectPool> pool;
    Ref<CollectMoney> player;
};

// Inherits the scene, so every test gets a new one. MoneyLossTest does without this class because
// it needs a new Floor for each case within one test.
class MoneyTest : public testing::Test, protected Floor {};

TEST_F(MoneyTest, PaymentsFillFreeSpotsThenGoOntoLyingBillsUntilTheLimit) {
    struct Payment {
        bool atStart;
        int cost, count;
    };
    // With one anchor and two layers, two 5s fill the spots and three more go to the first, second
    // and first bill again: 15 and 10. A bill at 995 still takes a 10 and becomes 1005, after
    // which the other two 10s are dropped. Payments at the start of the game are not held to that
    // limit: five 400s on two bills give 1200 and 800, the full 2000.
    const struct {
        const char* name;
        int anchors, layers;
        std::vector<Payment> payments;
        std::vector<int> bills;
        int value;
    } cases[] = {
        {"free spots", 4, 20, {{false, 5, 3}}, {5, 5, 5}, 15},
        {"lying bills in turn", 1, 2, {{false, 5, 2}, {false, 5, 3}}, {15, 10}, 25},
        {"the bill that crosses the limit, then nothing", 1, 1, {{true, 995, 1}, {false, 10, 3}}, {1005}, 1005},
        {"all of an offline sum", 1, 2, {{true, 400, 5}}, {1200, 800}, 2000},
        {"nothing without spots", 0, 20, {{false, 5, 3}, {true, 5, 3}}, {}, 0},
    };
    for (const auto& [name, anchors, layers, payments, bills, value] : cases) {
        ClientPayMoney& pile = AddPile(anchors, layers);
        for (const Payment& payment : payments) {
            if (payment.atStart) {
                pile.ClientPayAtStartGame(payment.cost, payment.count);
            } else {
                pile.ClientPay(payment.cost, payment.count);
            }
        }
        // Bills added on top of lying ones are still in flight here, and they would be counted as
        // extra bills in the world.
        Settle();
        EXPECT_THAT(Values(pile), ElementsAreArray(bills)) << name;
        EXPECT_EQ(pile.value(), value) << name;
        // The bills that only showed a payment are back in the pool.
        EXPECT_EQ(BillsInWorld(), std::ssize(bills)) << name;
        // Loops over a copy, so it does not matter what releasing a bill does to the pile's own
        // list. The bills have to go back before the next case, since BillsInWorld counts the
        // whole pool.
        for (const Ref<Money>& bill : std::vector(pile.bills())) bill->ReleaseMoney();
        Destroy(pile.gameObject());
    }
}

TEST_F(MoneyTest, BillsLandOneByOneOnTheBottomLayerAndOnlyThenCanBeTaken) {
    ClientPayMoney& pile = AddPile(4);
    EXPECT_FALSE(pile.IsReadyForTutorialActivation());
    pile.ClientPay(5, 3);
    // Already true on payment, while the bills are still in the air.
    EXPECT_TRUE(pile.IsReadyForTutorialActivation());

    // A value of -1 marks a bill that has not landed, so just the first moment at which it can be
    // taken is recorded.
    std::vector<double> landed(3, -1);
    // The frames are 5 ms long because the gap to be measured is 25 ms; the allowed error of 6 ms
    // is a little over one frame. The 1.5 seconds cover the last landing, at about 1.05.
    for (double t = 0; t < 1.5; t += 0.005) {
        engine.Step(0.005);
        for (std::size_t i = 0; i < landed.size(); ++i) {
            if (landed[i] < 0 && pile.bills()[i]->collectable()) landed[i] = Time::now();
        }
    }
    for (std::size_t i = 0; i < landed.size(); ++i) {
        EXPECT_NEAR(pile.bills()[i]->transform().position().x, pile.spots()[i].m_Position.x, 1e-4) << i;
        EXPECT_NEAR(pile.bills()[i]->transform().position().y, 0, 1e-4) << i;
        if (i > 0) {
            EXPECT_NEAR(landed[i] - landed[i - 1], 0.025, 0.006) << i;
        }
    }
    // The payment was made before the first step, so this clock reading is also the length of the
    // flight.
    EXPECT_NEAR(landed[0], 1, 0.03);
}

TEST_F(MoneyTest, CollectingTheWholePileCreditsTheWalletAndEmptiesEverySpot) {
    ClientPayMoney& pile = AddPile(1);
    std::vector<int> reported;
    CollectMoney::m_OfflineManagerRemoveMoney.Subscribe(*player, [&](int value) { reported.push_back(value); });
    pile.ClientPay(5, 3);
    // Waits out the flight of the first three bills, so the 7 lands on a finished stack.
    Play(1.2);
    pile.ClientPay(7, 1);
    Play(1.2);
    const int walletBefore = wallet->money();
    WalkOver(pile.spots()[0].m_Position);
    Settle();

    EXPECT_TRUE(pile.IsActionDoneByPlayer());
    EXPECT_EQ(pile.value(), 0);
    // The four bills share one spot and are touched together, so their order is left open. Their
    // sum, 22, is what the wallet must gain.
    EXPECT_THAT(reported, testing::UnorderedElementsAre(5, 5, 5, 7));
    EXPECT_EQ(wallet->ReturnMoney(), walletBefore + 22);
    EXPECT_EQ(SavedCash(), walletBefore + 22);

    // Paying again after the pile is emptied shows that the stack height was reset: the new bill
    // lies at the bottom spot, not above four that are gone.
    pile.ClientPay(5, 1);
    Play(1.2);
    EXPECT_NEAR(pile.bills()[0]->transform().position().y, pile.spots()[0].m_Position.y, 1e-4);
}

TEST_F(MoneyTest, ValueAddedAfterCollectingGoesOntoABillThatStillLies) {
    ClientPayMoney& pile = AddPile(3, 1);
    pile.ClientPayAtStartGame(10, 3);
    // The three spots are taken, so the two 1000s go onto the first and second bill, making 1010,
    // 1010 and 10.
    pile.ClientPayAtStartGame(1000, 2);
    ASSERT_THAT(Values(pile), ElementsAreArray({1010, 1010, 10}));

    WalkOver(pile.spots()[1].m_Position);
    WalkOver(pile.spots()[2].m_Position);
    ASSERT_EQ(pile.value(), 1010);
    // One bill of 1010 is left. The start payment raises it to 1015 instead of using an emptied
    // spot, and the 5 from ClientPay adds nothing because the bill is already past the limit for
    // such payments.
    pile.ClientPayAtStartGame(5, 1);
    pile.ClientPay(5, 1);
    Settle();
    EXPECT_THAT(Values(pile), ElementsAreArray({1015}));
    EXPECT_EQ(pile.value(), 1015);
    EXPECT_EQ(BillsInWorld(), 1);
}

TEST_F(MoneyTest, TipsScatterNearTheirAnchorUntilTheSpotIsFullThenGoOntoLyingBills) {
    CostumerTips& tips = *Instantiate("Tips", [](GameObject& root) {
                              auto& spot = root.AddComponent<CostumerTips>();
                              spot.m_MaxSpawnMoney = 2;
                              spot.m_PlayerMoneySpawnPosition = root.AddChild("Player", {10, 0, 0});
                              spot.m_TrainerMoneySpawnPosition = root.AddChild("Trainer", {-10, 0, 0});
                          }).GetComponent<CostumerTips>();
    tips.ClientPay(3, 4, 2, true);
    // The first call uses up both places with bills of 3. The next three 3s go to the first,
    // second and first bill, giving 9 and 6. The 4 does not show up in the values, and the flag
    // true selects the player's anchor at x = 10, not the trainer's at -10.
    tips.ClientPay(3, 4, 3, true);
    Play(1);
    EXPECT_THAT(Values(tips), ElementsAreArray({9, 6}));
    for (const Ref<Money>& bill : tips.bills()) {
        const Vec3 at = bill->transform().position();
        EXPECT_TRUE(std::abs(at.x - 10) <= 1 && at.z >= -1 && at.z <= 0 && at.y <= 0.05f);
        EXPECT_TRUE(bill->collectable());
    }

    // This is the middle of the scatter area, which spans 1 to either side in x and 0.5 in z. Its
    // corners are about 1.12 away, so a radius of 1.5 reaches a bill wherever it fell.
    player->transform().SetPosition({10, 0, -0.5f});
    player->IncreaseCollectMoneyRadius(1.5f);
    Settle();
    EXPECT_THAT(Values(tips), testing::IsEmpty());
    EXPECT_EQ(wallet->ReturnMoney(), 15);
}

TEST_F(MoneyTest, TicketIconsCreditTheWalletOrOnlyTheCounterWhenTheyLand) {
    MoneyTicketUiSpawner& tickets =
        *Instantiate("Tickets", [](GameObject& root) {
             auto& spawner = root.AddComponent<MoneyTicketUiSpawner>();
             spawner.m_MoneyUIPooler = root.AddChild("Icons").AddComponent<MoneyUIPooler>();
             spawner.m_MoneyUIPooler->m_TicketIcon = [](GameObject&) {};
             spawner.m_MovePosition = root.AddChild("Counter").AddChild("Icon", {50, 60, 0});
         }).GetComponent<MoneyTicketUiSpawner>();
    tickets.SpawnTickerUi(nullptr, 3, true, 0, false);
    // The half-second delay keeps this batch from changing the counter before the first check at
    // 0.9. It is not credited, so tickets() stays at 3 while ReturnTicket() changes.
    tickets.SpawnTickerUi(nullptr, 2, false, 0.5f, true);
    Play(0.9);
    EXPECT_EQ(wallet->tickets(), 3);
    EXPECT_EQ(wallet->ReturnTicket(), 3);
    Play(0.5);
    EXPECT_EQ(wallet->tickets(), 3);
    EXPECT_EQ(wallet->ReturnTicket(), 0);
    for (const GameObject* icon : tickets.m_MoneyUIPooler->transform().children()) EXPECT_FALSE(icon->activeSelf());
}

TEST_F(MoneyTest, TheMagnetPullsABillInOnceAfterAFifthOfASecond) {
    ClientPayMoney& pile = AddPile(1, 1);
    std::vector<int> reported;
    CollectMoney::m_OfflineManagerRemoveMoney.Subscribe(*player, [&](int value) { reported.push_back(value); });
    pile.ClientPay(5, 1);
    Play(1.2);
    SpetcialUpgrades::Instance()->m_ActivateSpetcialUpgrade.Raise({SpetcialUpgradeType::Magnet});
    // Kept so that the test can follow this bill after it leaves the pile and recognise it when
    // the pool hands it out again.
    const Ref<Money> bill = pile.bills()[0];

    // In and out and in again while the bill is being pulled.
    const Vec3 spot = pile.spots()[0].m_Position;
    player->transform().SetPosition(spot);
    Play(0.1);
    EXPECT_TRUE(bill->gameObject().activeSelf());
    player->transform().SetPosition(kFarAway);
    Play(0.04);
    player->transform().SetPosition(spot);
    // The pull began at the first touch, and 0.1 + 0.04 + 0.1 = 0.24 seconds have passed, more
    // than the fifth it takes. Had leaving cancelled it or the second touch restarted it, the bill
    // would still be active.
    Play(0.1);
    EXPECT_FALSE(bill->gameObject().activeSelf());

    // The pool hands the same bill to the next payment while the second touch would still be pulling it.
    player->transform().SetPosition(kFarAway);
    pile.ClientPay(5, 1);
    EXPECT_EQ(pile.bills()[0], bill);
    Settle();
    // A pull left over from the second touch would run until about 0.34 and take the reused bill
    // in mid-flight. One report and a wallet of 5 show that it was dropped.
    EXPECT_THAT(reported, ElementsAreArray({5}));
    EXPECT_EQ(wallet->ReturnMoney(), 5);
    EXPECT_THAT(Values(pile), ElementsAreArray({5}));
    EXPECT_TRUE(bill->collectable());
}

TEST_F(MoneyTest, TheMagnetWidensTheReachUntilItEndsAndKeepsTheUpgradedRadiusForLater) {
    auto& capsule = *player->GetComponent<CapsuleCollider>();
    SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
    const SpetcialUpgrade magnet{SpetcialUpgradeType::Magnet}, scooter{SpetcialUpgradeType::Scooter};
    // The steps build on one another. An upgrade during the magnet leaves the radius at 6 but is
    // remembered, so the magnet's end gives 1.5 and not the original 0.5. The scooter steps show
    // that another boost's start and end do not touch the radius.
    const struct {
        const char* step;
        std::function<void()> act;
        float radius;
    } steps[] = {
        {"scooter", [&] { boosts.m_ActivateSpetcialUpgrade.Raise(scooter); }, 0.5f},
        {"magnet", [&] { boosts.m_ActivateSpetcialUpgrade.Raise(magnet); }, 6},
        {"upgrade", [&] { player->IncreaseCollectMoneyRadius(1.5f); }, 6},
        {"scooter ends", [&] { boosts.m_DefaultUpgrade.Raise(scooter); }, 6},
        {"magnet ends", [&] { boosts.m_DefaultUpgrade.Raise(magnet); }, 1.5f},
        {"upgrade again", [&] { player->IncreaseCollectMoneyRadius(2); }, 2},
    };
    for (const auto& [step, act, radius] : steps) {
        act();
        EXPECT_FLOAT_EQ(capsule.radius(), radius) << step;
    }
}

TEST_F(MoneyTest, TheMagnetEffectShowsUntilASecondAfterTheLastBillPulledIn) {
    ClientPayMoney& first = AddPile(1, 1);
    // At x = 20 this pile is beyond the magnet's reach of 6 from the first one, so the two bills
    // are pulled in at different times.
    ClientPayMoney& second = AddPile(1, 1, {20, 0, 0});
    first.ClientPay(5, 1);
    second.ClientPay(5, 1);
    Play(1.2);
    SpetcialUpgrades::Instance()->m_ActivateSpetcialUpgrade.Raise({SpetcialUpgradeType::Magnet});
    const ParticleSystem& effect = *player->gameObject().FindChild("Magnet")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(effect.emitting());

    player->transform().SetPosition(first.spots()[0].m_Position);
    Play(0.7);
    EXPECT_TRUE(effect.emitting());
    player->transform().SetPosition(second.spots()[0].m_Position);
    // Counted from the first touch, the first bill is in at 0.2 and the second at 0.9. This check
    // comes at 1.5, after the first bill's second has run out at 1.2, so it is the second bill
    // that keeps the effect going. It ends at 1.9, before the last check at 2.0.
    Play(0.8);
    EXPECT_TRUE(effect.emitting());
    Play(0.5);
    EXPECT_FALSE(effect.emitting());
}

TEST_F(MoneyTest, CollectedBillsAskForAnInterstitialOnceTheLevelAllows) {
    Orvelin::remoteConfig().InterstitialShowFromCollectedMoney = 2;
    Orvelin::remoteConfig().InterstitialFromLevel = 11;
    std::vector<std::string> requests;
    CollectMoney::m_IntersticialActivation.Subscribe(
        *player, [&](const std::string& placement) { requests.push_back(placement); });
    ClientPayMoney& pile = AddPile(1);
    // A round pays, waits for the landing and then collects, so every bill paid is also counted.
    const auto collect = [&](int bills) {
        pile.ClientPay(1, bills);
        Play(1.2);
        WalkOver(pile.spots()[0].m_Position);
    };

    collect(4);
    EXPECT_THAT(requests, testing::IsEmpty());
    // The four earlier bills were counted although the level held the request back, so a single
    // further bill is enough now. After a request the count starts afresh: two bills do not exceed
    // the setting of 2, and the third does.
    game->m_HowMuchObjectUnlocked = 11;
    collect(1);
    EXPECT_THAT(requests, ElementsAreArray({"ad_interstitial_collect_money"}));
    collect(2);
    EXPECT_EQ(requests.size(), 1u);
    collect(1);
    EXPECT_EQ(requests.size(), 2u);
}

TEST(MoneyLossTest, CollectedCashIsSavedThoughItsIconNeverLands) {
    // Each case stops the icons from landing in a different way, and the expected sum is the same
    // throughout: 5 + 5 + 7 = 17.
    const struct {
        const char* name;
        int iconLimit;
        std::function<void(Floor&)> after;
    } cases[] = {
        {"refused at the icon limit", 1, [](Floor& floor) { floor.Settle(); }},
        {"floor change", 10000,
         [](Floor&) {
             Scenes::Register("Next floor", [](GameObject&) {});
             Scenes::LoadNow("Next floor");
         }},
        {"quit", 10000, [](Floor& floor) { floor.engine.Quit(); }},
    };
    for (const auto& [name, iconLimit, after] : cases) {
        SCOPED_TRACE(name);
        // Built inside the loop, so a case that changes the scene or quits the engine leaves
        // nothing behind for the next one.
        Floor floor;
        floor.hud->maxParticles = iconLimit;
        ClientPayMoney& pile = floor.AddPile(1);
        pile.ClientPay(5, 2);
        pile.ClientPay(7, 1);
        floor.Play(1.2);
        floor.player->transform().SetPosition(pile.spots()[0].m_Position);
        // Long enough to touch the bills but too short for the icons to arrive, so the
        // interruption that follows catches them in flight.
        floor.Play(0.04);
        after(floor);
        EXPECT_EQ(Floor::SavedCash(), 17);
    }
}

}  // namespace
}  // namespace velmora
