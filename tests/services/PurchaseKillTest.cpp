/*
 * Cuts a purchase off at four stages between payment and confirmation, restarts the kit on the
 * same folder, and checks that the goods were granted once. A stage is staged by what is withheld:
 * frames, the handler's readiness or the store's confirmation. Saved goods, the store's ledger and
 * the journal live in the folder and connect the runs. The kit is dropped without `Quit()`, which
 * is what makes it a kill.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "desktop/services/LocalStore.h"
#include "engine/core/World.h"
#include "engine/store/Files.h"
#include "engine/ui/Button.h"
#include "services/KitRun.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

constexpr const char* kProduct = "velmora.cashoffer";
constexpr const char* kGoodsKey = "goods.velmora.cashoffer";

/// Grants the goods of each purchase into the saved game, as the game's purchase glue does.
class Handler final : public IAPService::IPurchaseHandler {
public:
    bool CanTakeDelivery() const override { return floorRestored; }
    void OnPurchase(const std::string& productId, Delivery delivery) override {
        EXPECT_EQ(productId, kProduct);
        // Adds to the saved count instead of setting it to 1, so a second grant would show as 2.
        if (delivery == Delivery::Purchase) Store().SetInt(kGoodsKey, Goods() + 1);
    }

    static int Goods() { return Store().GetInt(kGoodsKey); }

    bool floorRestored = true;
};

/// A kit whose store is the local one, with a handler registered for the product.
struct Shop {
    explicit Shop(const TempFolder& folder) : run(folder.path()) {
        // Registration waits until the purchase service is ready. EXPECT is used because ASSERT
        // returns from its function and cannot be used in a constructor.
        EXPECT_TRUE(run.StepUntil([] { return Tessark::Initialized() && Tessark::IAP().IsReady(); }));
        Tessark::IAP().Register(kProduct, handler);
    }

    // The cast is unchecked and relies on the platform's store being the local one.
    desktop::LocalStore& store() { return static_cast<desktop::LocalStore&>(*Platform::Get().store); }

    /// Presses the test store's button, as the player does.
    void Press(const std::string& name) {
        for (ui::Button* button : FindObjects<ui::Button>()) {
            // Leaves right after the click, so the loop does not go on over buttons that the click
            // may have changed.
            if (button->gameObject().name() == name) return button->onClick.Raise();
        }
        FAIL() << "no button " << name;
    }

    KitRun run;
    Handler handler;
};

int PendingInLedger(const TempFolder& folder) {
    // A ledger that does not exist yet is read as "{}" and counts as no pending purchases.
    const auto ledger = nlohmann::json::parse(ReadFile(folder / "test-store-ledger.json").value_or("{}"));
    int pending = 0;
    for (const auto& purchase : ledger.value("purchases", nlohmann::json::array()))
        pending += purchase["pending"] ? 1 : 0;
    return pending;
}

TEST(PurchaseKillTest, AKillAtAnyPointBetweenPaymentAndConfirmationGrantsTheProductExactlyOnce) {
    enum class KilledAfter { Payment, Delivery, Grant, Confirmation };
    for (const KilledAfter kill :
         {KilledAfter::Payment, KilledAfter::Delivery, KilledAfter::Grant, KilledAfter::Confirmation}) {
        SCOPED_TRACE(static_cast<int>(kill));
        const TempFolder folder;
        {
            Shop shop(folder);
            shop.handler.floorRestored = kill != KilledAfter::Delivery;
            shop.store().failsToConfirm = kill == KilledAfter::Grant;
            Tessark::IAP().Purchase(kProduct);
            // Gives the test store a frame to put up its button before it is pressed.
            shop.run.engine.Step(0.1);
            shop.Press("Buy");
            // For a kill after payment no frame follows the press, so the delivery cannot reach
            // the handler.
            if (kill != KilledAfter::Payment) shop.run.Pass(1);
            EXPECT_EQ(Handler::Goods(), kill == KilledAfter::Payment || kill == KilledAfter::Delivery ? 0 : 1);
            // A kill after the grant is the delicate case: goods are 1 and the purchase is still
            // pending. The restart has to confirm it without granting again.
            EXPECT_EQ(PendingInLedger(folder), kill == KilledAfter::Confirmation ? 0 : 1);
        }
        // The first restart finishes what was left open, and the second shows that nothing is
        // granted afterwards.
        for (int restart = 0; restart < 2; ++restart) {
            Shop shop(folder);
            shop.run.Pass(1);
            EXPECT_EQ(Handler::Goods(), 1) << "restart " << restart;
            EXPECT_EQ(PendingInLedger(folder), 0) << "restart " << restart;
        }
        // The journal covers the killed run and both restarts, so a purchase completed after a
        // restart must not be reported a second time.
        std::map<std::string, int> purchaseEvents;
        for (const auto& line : Journal(folder.path(), "analytics")) {
            if (line["name"].get<std::string>().starts_with("purchase_")) ++purchaseEvents[line["name"]];
        }
        EXPECT_EQ(purchaseEvents, (std::map<std::string, int>{{"purchase_complete", 1}, {"purchase_initiated", 1}}));
    }
}

}  // namespace
}  // namespace velmora
