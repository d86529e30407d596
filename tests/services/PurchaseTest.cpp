/*
 * Tests the purchase service against a fake store that lets a test decide when a purchase is
 * delivered. A delivery is first held by the service, and `HandOverHeldDeliveries` then offers it
 * to the registered handler, which saves the goods. The store's list of confirmations and the
 * fixture's list of raised events show how it ended. The service has to be created before the fake
 * can deliver, because its creation gives the store its listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/services/LocalServices.h"
#include "engine/Gameplay.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/analytics/AnalyticsService.h"
#include "services/iap/IAPServiceImpl.h"
#include "services/platform/Platform.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

/// A store that answers at once, and remembers what it was told.
class FakeStore final : public StoreSdk {
public:
    // Reports back before returning, so the caller must be ready for `OnInitialized` during its
    // own call. The listener is kept as a plain pointer and must outlive the deliveries.
    void Initialize(const std::vector<ProductDefinition>& products, Listener& listener) override {
        definitions = products;
        listener_ = &listener;
        listener.OnInitialized();
    }
    // Offers whatever was defined at initialization at one fixed price, and throws while the store
    // is unreachable.
    std::vector<StoreProduct> products() const override {
        if (unreachable) throw std::runtime_error("the store cannot be reached");
        std::vector<StoreProduct> all;
        for (const ProductDefinition& definition : definitions) all.push_back({definition, "$1.99", 1.99, "USD"});
        return all;
    }
    void InitiatePurchase(const std::string& productId) override {
        if (unreachable) throw std::runtime_error("the store cannot be reached");
        started.push_back(productId);
    }
    void ConfirmPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }

    // Plays the store handing over a paid purchase, with or without an `InitiatePurchase` before
    // it. It needs an initialized, reachable store, and an id that was not defined delivers
    // nothing.
    void Deliver(const std::string& productId, const std::string& transactionId) {
        for (const StoreProduct& product : products()) {
            if (product.definition.id == productId) listener_->ProcessPurchase({product, transactionId, true});
        }
    }

    std::vector<ProductDefinition> definitions;
    std::vector<std::string> started;
    std::vector<std::string> confirmed;
    bool unreachable = false;

private:
    Listener* listener_ = nullptr;
};

/// Saves the goods of each purchase in the store, as the game's handlers do.
class Handler final : public IAPService::IPurchaseHandler {
public:
    bool CanTakeDelivery() const override { return floorRestored; }
    void OnPurchase(const std::string& productId, Delivery delivery) override {
        // Throws before anything is changed, so a failed delivery leaves neither goods nor an
        // entry in `deliveries`.
        if (fails) throw std::runtime_error("the goods cannot be granted");
        // A restored purchase is recorded below but adds no goods.
        if (delivery == Delivery::Purchase)
            Store().SetInt("goods." + productId, Store().GetInt("goods." + productId) + 1);
        deliveries.push_back(delivery);
    }

    bool floorRestored = true;
    bool fails = false;
    std::vector<Delivery> deliveries;
};

class PurchaseTest : public testing::Test {
protected:
    // Runs after the members are initialized, so the folder, engine and fake store already exist.
    // The fake is put in after the local services, and the analytics are built last.
    PurchaseTest() {
        desktop::InstallLocalServices({.dataFolder = folder_.path()});
        Platform::Get().store = store;
        analytics_.emplace(std::vector<CpaEvent>{}, "1", "1");
    }

    // Builds the service at the first call and returns the same one afterwards. The listeners are
    // added after construction, so `ends` holds what is raised from then on.
    IAPServiceImpl& Service() {
        if (!service_) {
            service_ = std::make_unique<IAPServiceImpl>(
                *analytics_, std::vector<IapProduct>{{.key = "velmora.coins", .type = "Consumable"},
                                                     {.key = "velmora.noads", .type = "nonconsumable"}});
            for (const char* event : {"OnPurchaseCompleted", "PurchaseFailed"}) {
                auto& raised =
                    std::string(event) == "PurchaseFailed" ? service_->PurchaseFailed : service_->OnPurchaseCompleted;
                // Records entries such as "PurchaseFailed:velmora.coins". The inner parentheses
                // make a string first, as two character pointers cannot be added.
                raised.Subscribe(owner_, [this, event](const std::string& id) { ends.push_back(event + (":" + id)); });
            }
        }
        return *service_;
    }

    static int Goods(const std::string& productId) { return Store().GetInt("goods." + productId); }

    TempFolder folder_;
    Engine engine;
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::vector<std::string> ends;

private:
    // Optional because it has to wait for the constructor's body to install the services.
    std::optional<AnalyticsService> analytics_;
    // Needs a live engine, which is why `engine` is declared above it.
    GameObject& owner_ = Instantiate("Listener", [](GameObject&) {});
    // Declared last and so destroyed first, while the analytics it was given still exist.
    std::unique_ptr<IAPServiceImpl> service_;
};

TEST_F(PurchaseTest, ADeliveryWaitsForItsHandlerAndTheFloorAndIsConfirmedOnlyOnceItsGoodsAreSaved) {
    Handler handler;
    handler.floorRestored = false;
    // Called for its effect: it creates the service, and with it the listener that `Deliver`
    // needs.
    Service();
    store->Deliver("velmora.coins", "t1");
    // Without a handler the delivery stays held and is not lost: the same "t1" is granted further
    // down with no second `Deliver`.
    Service().HandOverHeldDeliveries();
    EXPECT_TRUE(store->confirmed.empty()) << "no handler yet";

    Service().Register("velmora.coins", handler);
    Service().HandOverHeldDeliveries();
    EXPECT_TRUE(store->confirmed.empty()) << "the floor has not restored";

    handler.floorRestored = true;
    Service().HandOverHeldDeliveries();
    EXPECT_EQ(Goods("velmora.coins"), 1);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"t1"});
}

TEST_F(PurchaseTest, AFailingHandlerLeavesThePurchaseUnconfirmedAndEndsTheStartedPurchase) {
    Handler handler;
    handler.fails = true;
    Service().Register("velmora.coins", handler);
    // Starts a purchase before the delivery, so that there is one for the failure to end. The
    // event comes once, although the store still owes the goods.
    Service().Purchase("velmora.coins");
    store->Deliver("velmora.coins", "t1");
    Service().HandOverHeldDeliveries();
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_EQ(Goods("velmora.coins"), 0);
    EXPECT_EQ(ends, std::vector<std::string>{"PurchaseFailed:velmora.coins"});

    // The store delivers it again at the next start; now it is granted.
    handler.fails = false;
    // The same transaction id as before. A failed attempt must not count as granted, or this
    // delivery would be taken for a repeat and the goods lost.
    store->Deliver("velmora.coins", "t1");
    Service().HandOverHeldDeliveries();
    EXPECT_EQ(Goods("velmora.coins"), 1);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"t1"});
}

TEST_F(PurchaseTest, ATransactionDeliveredAgainIsGrantedOnceAndAnOwnedProductStillReachesItsHandler) {
    struct Case {
        const char* product;
        std::vector<Delivery> deliveries;
    };
    // Coins delivered twice reach the handler once. The second delivery of the owned product
    // arrives as a Restore, which leaves its goods at 1.
    for (const Case& c : {Case{"velmora.coins", {Delivery::Purchase}},
                          Case{"velmora.noads", {Delivery::Purchase, Delivery::Restore}}}) {
        Handler handler;
        Service().Register(c.product, handler);
        // Differs per product, so the second row is not mistaken for a repeat of the first.
        const std::string transaction = std::string("t-") + c.product;
        for (int i = 0; i < 2; ++i) {
            store->Deliver(c.product, transaction);
            Service().HandOverHeldDeliveries();
        }
        EXPECT_EQ(Goods(c.product), 1) << c.product;
        EXPECT_EQ(handler.deliveries, c.deliveries) << c.product;
        EXPECT_EQ(store->confirmed.back(), transaction) << c.product;
    }
}

TEST_F(PurchaseTest, AStoreThatCannotBeReachedEndsThePurchaseAsFailedAndRaisesNothing) {
    Handler handler;
    Service().Register("velmora.coins", handler);
    // Set after the service was created, so initialization has succeeded and the later calls are
    // what fail.
    store->unreachable = true;
    Service().Purchase("velmora.coins");
    EXPECT_EQ(ends, std::vector<std::string>{"PurchaseFailed:velmora.coins"});
    // A purchase that could not start leaves no record of itself in the store.
    EXPECT_FALSE(Store().HasKey("IAPService.purchase.velmora.coins"));
    // Price lookup goes on answering, with an empty text, although the fake throws when asked for
    // its products.
    EXPECT_EQ(Service().GetPrice("velmora.coins"), "");
    EXPECT_NO_THROW(Service().RestorePurchases());
}

TEST_F(PurchaseTest, AnUnlistedProductIsReportedAndTheOthersStillWork) {
    Handler handler;
    // Registering an id that is not among the service's products must not throw, nor disturb the
    // registration that follows.
    EXPECT_NO_THROW(Service().Register("velmora.unlisted", handler));
    Service().Register("velmora.coins", handler);
    Service().Purchase("velmora.coins");
    store->Deliver("velmora.coins", "t1");
    Service().HandOverHeldDeliveries();
    // Comparing the whole list also shows that the unlisted product raised no event.
    EXPECT_EQ(ends, std::vector<std::string>{"OnPurchaseCompleted:velmora.coins"});
}

}  // namespace
}  // namespace velmora
