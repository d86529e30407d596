#pragma once

#include <string>

#include "engine/core/Event.h"

namespace velmora {

/// Why a product has reached its handler.
enum class Delivery {
    /// Just paid for: its goods are due, this once.
    Purchase,
    /// Owned already: only its lasting effect is due.
    Restore,
};

/// The in-app store, as the game sees it.
class IAPService {
public:
    class IPurchaseHandler {
    public:
        /// Deliveries are held until this is true.
        virtual bool CanTakeDelivery() const = 0;
        /// All that this saves is one transaction. If it throws, the store delivers again at the next start.
        virtual void OnPurchase(const std::string& productId, Delivery delivery) = 0;

    protected:
        ~IPurchaseHandler() = default;
    };

    virtual ~IAPService() = default;

    /// `handler` must last as long as the game runs. A product that is not configured is reported and left out.
    virtual void Register(const std::string& productId, IPurchaseHandler& handler) = 0;
    virtual bool IsReady() const = 0;
    /// Throws `std::logic_error` unless ready. Ends in either `OnPurchaseCompleted` or `PurchaseFailed`.
    virtual void Purchase(const std::string& productId) = 0;
    /// Empty when the product has no price.
    virtual std::string GetPrice(const std::string& productId) = 0;
    /// Delivers the owned non-consumable products again.
    virtual void RestorePurchases() = 0;

    /// Each carries the product's identifier.
    Event<const std::string&> OnPurchaseStarted;
    Event<const std::string&> OnPurchaseCompleted;
    Event<const std::string&> PurchaseFailed;
};

}  // namespace velmora
