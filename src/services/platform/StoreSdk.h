#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    std::string defaultPrice;
};

/// A product as the store knows it.
struct StoreProduct {
    ProductDefinition definition;
    std::string localizedPriceText;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// The player owns it.
    bool hasReceipt = false;
};

struct StoreDelivery {
    StoreProduct product;
    std::string transactionId;
    /// Paid for and not yet confirmed. The store delivers it again at every start until it is.
    bool pending = false;
};

/// The device's in-app store. Any call may throw.
class StoreSdk {
public:
    /// Told of everything on a later frame than the call that caused it.
    class Listener {
    public:
        virtual void OnInitialized() = 0;
        virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
        /// A new purchase or, after initialisation, one that is pending or owned.
        virtual void ProcessPurchase(const StoreDelivery& delivery) = 0;
        virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason,
                                      const std::optional<std::string>& message) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~StoreSdk() = default;

    /// `listener` must last as long as the game runs.
    virtual void Initialize(const std::vector<ProductDefinition>& products, Listener& listener) = 0;
    virtual std::vector<StoreProduct> products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
};

/// The store's in-app review. Whether a card is really shown is the store's decision.
class ReviewSdk {
public:
    virtual ~ReviewSdk() = default;

    virtual void RequestReviewFlow(std::function<void(bool granted)> done) = 0;
    virtual void LaunchReviewFlow() = 0;
};

}  // namespace velmora
