#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "liveops/purchases/Purchases.h"
#include "services/iap/IAPService.h"

namespace velmora {

/// The game's side of the store. A panel asks it to buy a product; the store delivers the product here, new or
/// restored. A product's lasting effect (no ads, a kept boost, a bought rush hour) is applied on every delivery; its
/// goods (cash, tickets, gems) only on a new purchase, once, whether or not the panel that sold it is still open.
class Purchaser : public Singleton<Purchaser>, public IAPService::IPurchaseHandler {
public:
    using Callback = std::function<void(bool success)>;

    struct ProductData {
        Purchases::ProductType type = Purchases::ProductType::Consumable;
        std::string defaultPrice;
        /// The lasting effect; runs at each delivery, restores included.
        std::function<void(const std::string& productId)> onPurchase;
    };

    /// Raised after each delivered purchase.
    Event<bool> OnPurchaseProcessingEnded;

    /// Registers a product with the store, replacing an earlier entry.
    void AddProduct(const std::string& id, ProductData data);
    /// Buys a product; `callback` hears the outcome. Without a ready store it hears false at once. A purchase the
    /// store refuses, or the player cancels, drops the callback.
    void BuyProduct(const std::string& id, Callback callback);
    /// Names who grants a product's goods on a new purchase: the offer object of the floor now shown. It is forgotten
    /// when `owner` is destroyed.
    void SetGoods(const std::string& id, const Component& owner, std::function<void()> grant);

    // The store's delivery.
    bool CanTakeDelivery() const override;
    void OnPurchase(const std::string& productId, Delivery delivery) override;

private:
    struct Goods {
        Ref<const Component> owner;
        std::function<void()> grant;
    };

    void GrantGoods(const std::string& id);

    std::map<std::string, ProductData> _products;
    std::map<std::string, Callback> _callbacks;
    std::map<std::string, Goods> _goods;
    bool m_ListensToStore = false;
};

}  // namespace velmora
