/*
 * Puts a player with a wallet onto purchase pads and checks how money moves to a pad and when the
 * pad counts as bought. UnclokArea on the player pays in chunks while the player stands on a pad;
 * paid() rises as money leaves the wallet, landed() when the dropped coins arrive. The droppers
 * hover above the floor, so that tests can look at the time between the two and end it with
 * Land(). Saved state is compared as exact JSON text.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saving/SaveableEntity.h"
#include "core/unlock/PurchareArea.h"
#include "core/unlock/PurchareGemArea.h"
#include "core/unlock/UnclokArea.h"
#include "core/upgrades/IWorkerStats.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/currency/CurrencyDropper.h"
#include "production/player/Mover.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// A worker that writes down what its pad asked of it.
struct TracedWorker : Component, IWorkerStats {
    void Upgrade() override { trace.push_back("hired"); }
    void ActivateInGameStart() override { trace.push_back("resumed"); }
    std::vector<std::string> trace;
};

/// A player with a wallet, coin droppers and the pay trigger, and pads to stand on.
class PurchasePadTest : public testing::Test {
protected:
    /// Coins wait above the floor until Land() lets them fall.
    static constexpr float kHover = 5;

    PurchasePadTest() {
        // The player stays inactive until the trigger has its references and stands at kAway, so
        // it neither wakes half wired nor begins on a pad, as pads stand at the origin by default.
        player.SetActive(false);
        UnclokArea& trigger = player.AddComponent<UnclokArea>();
        player.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
        trigger.m_SaveProgression = wallet;
        trigger.m_Mover = player.AddComponent<Mover>();
        trigger.cashDropper = Dropper("Cash");
        trigger.gemDropper = Dropper("Gems");
        trigger.m_InterstitialsAllowed = [] { return true; };
        IUnlock::m_UnlockSecondPurchareAreas.Subscribe(player, [this](bool locks) { completions.push_back(locks); });
        UnclokArea::m_IncreaseHowMuchObjectCountUnlocked.Subscribe(player, [this] { ++purchases; });
        player.SetPosition(kAway);
        player.SetActive(true);
    }

    CurrencyDropper& Dropper(const char* name) {
        GameObject& object = GameObject::Create(name);
        object.SetPosition({0, kHover, 0});
        auto& emitter = object.AddComponent<ParticleSystem>();
        auto& dropper = object.AddComponent<CurrencyDropper>();
        dropper.currencyParticleEmitter = emitter;
        droppers.push_back(&emitter);
        return dropper;
    }

    // The id is also the store key, so pads of one test need different ids: the pad "First" is
    // saved under "First".
    template <class Pad>
    Pad& AddPad(const std::string& id, const Vec3& where, const char* tag = "UnlockArea") {
        GameObject& object = GameObject::Create(id);
        object.SetPosition(where);
        object.SetTag(tag);
        object.AddComponent<BoxCollider>();
        object.AddComponent<SaveableEntity>(id);
        return object.AddComponent<Pad>();
    }

    PurchareArea& CashPad(const std::string& id, int cost, const Vec3& where = kZero) {
        auto& pad = AddPad<PurchareArea>(id, where);
        pad.ActivatePurchare(cost, true);
        return pad;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Time::kPhysicsStep);
    }
    // Pulls the waiting coins down and gives them 150 steps to arrive. The gravity stays on
    // afterwards, so coins dropped later in the same test no longer wait.
    void Land() {
        for (ParticleSystem* emitter : droppers) emitter->gravity = 100;
        Steps(150);
    }

    static inline const Vec3 kAway{50, 0, 50};

    Engine engine;
    GameObject& player = GameObject::Create("Player");
    // The members depend on their order: the engine has to run before objects are created, and the
    // player comes before the constructor body that hands it this wallet.
    SaveProgression& wallet = []() -> SaveProgression& {
        GameObject& object = GameObject::Create("Wallet");
        object.AddComponent<SaveableEntity>(SaveProgression::kSaveIdentifier);
        return object.AddComponent<SaveProgression>();
    }();
    std::vector<ParticleSystem*> droppers;
    std::vector<bool> completions;
    int purchases = 0;
};

// Above 100 the chunk is a tenth, rounded down: 225 gives 22 and 101 gives 10. From 100 down it is
// 1, and 0 when nothing remains.
TEST(PadChunkTest, PaysOneByOneUpToAHundredAndElseATenthOfWhatRemains) {
    const struct {
        int remaining, chunk;
    } cases[] = {{250, 25}, {225, 22}, {110, 11}, {101, 10}, {100, 1}, {1, 1}, {0, 0}, {999, 99}, {5000, 500}};
    for (const auto& [remaining, chunk] : cases) EXPECT_EQ(UnclokArea::Chunk(remaining), chunk) << remaining;
}

TEST_F(PurchasePadTest, ACoinCreditsThePadItWasPaidToAndLeavingSavesThePadWithTheWallet) {
    wallet.AddMoney(120);
    PurchareArea& first = CashPad("First", 5000);
    PurchareArea& second = CashPad("Second", 50, {10, 0, 0});
    Steps(1);

    player.SetPosition(kZero);
    Steps(2);
    EXPECT_EQ(first.paid(), 120) << "the first chunk is 500, but the wallet holds 120";
    EXPECT_EQ(wallet.money(), 0);
    wallet.AddMoney(10);

    // One step after the change of pads, the store holds the first pad's 120 together with the
    // wallet's 10, so the two saved amounts agree although the coins still hover.
    player.SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(Store().GetString("First"), R"({"PurchareArea":{"IsPurchare":"False","MoneyPaid":"120"}})");
    EXPECT_EQ(Store().GetString(SaveProgression::kSaveIdentifier),
              R"({"SaveProgression":{"MoneyCount":"10","TicketCount":"0","GemCount":"0"}})");

    // With 50 to pay the chunk is 1, so the 5 paid here are five single payments. Their coins
    // share the air with the 120 of the first pad, and each amount must land on its own pad.
    Steps(4);
    player.SetPosition(kAway);
    Land();
    EXPECT_EQ(first.landed(), 120);
    EXPECT_EQ(second.landed(), 5);
    EXPECT_EQ(second.paid(), 5);
    EXPECT_FALSE(first.IsUnlcokedArea());
}

TEST_F(PurchasePadTest, AnInterruptedPurchaseCompletesWhenThePlayerReturns) {
    // All 40 are paid but the pad is not bought, the state of a game that ended with coins in the
    // air. The wallet is empty, so the return must complete the purchase without taking more.
    Store().SetString("Paid", R"({"PurchareArea":{"IsPurchare":"False","MoneyPaid":"40"}})");
    PurchareArea& pad = CashPad("Paid", 40);
    pad.ActivateRestoreData();
    Steps(1);
    player.SetPosition(kZero);
    Steps(3);
    EXPECT_TRUE(pad.IsUnlcokedArea());
    EXPECT_EQ(purchases, 1);
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_TRUE(player.GetComponent<UnclokArea>()->activated());
}

TEST_F(PurchasePadTest, APartPaymentThatCannotBeReadCostsOnlyItself) {
    for (const char* paid : {"x", "", "-5"}) {
        SCOPED_TRACE(paid);
        const std::string bought = fmt::format("Bought{}", paid);
        const std::string offered = fmt::format("Offered{}", paid);
        // Doubled braces are fmt's escape for single ones. The bought flag survives an unreadable
        // amount, and the amount itself falls back to 0.
        Store().SetString(bought, fmt::format(R"({{"PurchareArea":{{"IsPurchare":"True","MoneyPaid":"{}"}}}})", paid));
        Store().SetString(offered,
                          fmt::format(R"({{"PurchareArea":{{"IsPurchare":"False","MoneyPaid":"{}"}}}})", paid));
        PurchareArea& boughtPad = CashPad(bought, 10);
        PurchareArea& offeredPad = CashPad(offered, 10);
        boughtPad.ActivateRestoreData();
        offeredPad.ActivateRestoreData();
        EXPECT_TRUE(boughtPad.IsUnlcokedArea());
        EXPECT_FALSE(offeredPad.IsUnlcokedArea());
        EXPECT_EQ(offeredPad.paid(), 0);
    }
}

TEST_F(PurchasePadTest, EveryKindOfPadAnnouncesItsPurchaseOnce) {
    const struct {
        const char* sells;
        bool disables, shows, upgrades;
    } cases[] = {
        {"nothing but the step", false, false, false},
        {"an object that goes", true, false, false},
        {"an object that goes and one that comes", true, true, false},
        {"an object to raise that cannot be raised", false, false, true},
    };
    for (const auto& [sells, disables, shows, upgrades] : cases) {
        // The pads of earlier cases are still standing, so a late second announcement from one of
        // them would show up here too.
        completions.clear();
        PurchareArea& pad = CashPad(sells, 10);
        if (disables) pad.m_DisableObject = GameObject::Create("Old");
        if (shows) pad.m_UnlockObject = GameObject::Create("New");
        if (upgrades) pad.m_ObjectUpgrade = GameObject::Create("Plain");
        // Pays straight on the pad, without trigger or wallet: the full amount, its landing, then
        // the unlocking. The 60 steps leave time for objects to go and come before the
        // announcement is checked.
        pad.PaidMoney(10);
        pad.UnlockText(10);
        pad.UnlockArea();
        Steps(60);
        EXPECT_TRUE(pad.IsUnlcokedArea()) << sells;
        EXPECT_THAT(completions, ElementsAre(false)) << sells;
        EXPECT_EQ(Store().GetString(sells), R"({"PurchareArea":{"IsPurchare":"True","MoneyPaid":"10"}})") << sells;
    }
}

TEST_F(PurchasePadTest, ABoughtPadAppliesOnceHoweverOftenAStartAsksAndAnswersBought) {
    PurchareArea& restored = CashPad("Restored", 10);
    auto& worker = GameObject::Create("Nurse").AddComponent<TracedWorker>();
    restored.m_Worker = worker.gameObject();
    // Written after the pad was made, as the pad takes its saved state in ActivateRestoreData(). A
    // restored purchase resumes the worker instead of hiring it again, and the two further calls
    // add nothing.
    Store().SetString("Restored", R"({"PurchareArea":{"IsPurchare":"True","MoneyPaid":"10"}})");
    restored.ActivateRestoreData();
    restored.UnlockObject();
    restored.ActivateRestoreData();
    EXPECT_THAT(worker.trace, ElementsAre("resumed"));

    PurchareArea& jumped = CashPad("Jumped", 10);
    jumped.UnlockObject();
    EXPECT_TRUE(jumped.IsUnlcokedArea()) << "what is applied counts as bought for the steps after it";
    EXPECT_TRUE(completions.empty());
}

TEST_F(PurchasePadTest, AGemPadWithoutGemsOffersTheStarterPackOncePerVisit) {
    int offers = 0;
    UnclokArea::m_ActivateStartedPack.Subscribe(player, [&] { ++offers; });
    auto& pad = AddPad<PurchareGemArea>("Gems", kZero, "UnlockGemArea");
    pad.m_Cost = 3;
    pad.ActivatePurchare();
    Steps(1);
    for (int visit = 0; visit < 2; ++visit) {
        player.SetPosition(kZero);
        Steps(5);
        // The step away ends the visit. Without it the second round would continue the first, and
        // five steps on the pad make just one offer.
        player.SetPosition(kAway);
        Steps(1);
    }
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(pad.paid(), 0);

    wallet.AddGem(3);
    player.SetPosition(kZero);
    Steps(4);
    Land();
    EXPECT_TRUE(pad.IsUnlocked());
    EXPECT_EQ(wallet.gems(), 0);
    EXPECT_TRUE(completions.empty()) << "a gem pad is no step of the progression";
}

}  // namespace
}  // namespace velmora
