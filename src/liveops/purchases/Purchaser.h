#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "liveops/purchases/Purchases.h"
#include "services/iap/IAPService.h"

namespace velmora {

/// The game's side of the store. A panel asks it to buy a product; the store delivers the product here, new or
/// restored. A product's lasting effect (no ads, a kept boost, a bought rush hour) is applied on every delivery; its
/// goods (cash, tickets, gems) only on a new purchase, once, whether or not the panel that sold it is still there.
class Purchaser : public Singleton<Purchaser>, public IAPService::IPurchaseHandler {
public:
    using Callback = std::function<void(bool success)>;

    struct ProductData {
        Purchases::ProductType type = Purchases::ProductType::Consumable;
        std::string defaultPrice;
        /// The lasting effect; runs at each delivery, restores included.
        std::function<void(const std::string& productId)> onPurchase;
    };

    /// What a pack gives on a new purchase.
    struct Goods {
        int money = 0;
        int tickets = 0;
        int gems = 0;
    };

    /// The offer of the floor now shown that sells a product.
    struct Seller {
        /// What the pack holds now: the goods of a purchase that recorded none.
        std::function<Goods()> goods;
        /// What follows the goods of a new purchase: the pack's button hides, its pop-up closes.
        std::function<void(const Goods&)> delivered;
    };

    /// Where the goods shown at a purchase's start wait for its delivery, also across a kill.
    static std::string PendingGoodsKey(const std::string& productId);

    /// Raised after each delivered purchase.
    Event<bool> OnPurchaseProcessingEnded;

    /// Registers a product with the store, replacing an earlier entry.
    void AddProduct(const std::string& id, ProductData data);
    /// Buys a product; `callback` hears the outcome. Without a ready store it hears false at once. A purchase the
    /// store refuses, or the player cancels, drops the callback. `shown` is what the panel offered for it: that is
    /// what the delivery grants.
    void BuyProduct(const std::string& id, Callback callback, std::optional<Goods> shown = std::nullopt);
    /// Names the offer of this floor that sells `id`. It is forgotten when `owner` is destroyed.
    void SetSeller(const std::string& id, const Component& owner, Seller seller);
    bool IsWaitingFor(const std::string& id) const { return _callbacks.contains(id); }

    // The store's delivery.
    bool CanTakeDelivery() const override;
    void OnPurchase(const std::string& productId, Delivery delivery) override;

private:
    struct SellerOnFloor {
        Ref<const Component> owner;
        Seller seller;
    };

    void Abandon(const std::string& id);
    void GrantGoods(const std::string& id);

    std::map<std::string, ProductData> _products;
    std::map<std::string, Callback> _callbacks;
    std::map<std::string, SellerOnFloor> _sellers;
    bool m_ListensToStore = false;
};

/// Each credits a pack's goods to the wallet at once and saved, and flies their icons for show.
void GiveMoney(int money);
void GiveTickets(int tickets);
void GiveGem(int gems);
void GiveGoods(const Purchaser::Goods& goods);

}  // namespace velmora
