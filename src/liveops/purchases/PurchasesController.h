#pragma once

#include <string>

#include "engine/core/Component.h"

namespace velmora {

/// Registers the store's products and applies each product's lasting effect when it is delivered.
class PurchasesController {
public:
    /// The count of delivered purchases, restores included.
    static constexpr const char* KEY_PURCHASE_ANY = "PURCHASE_CONTROLLER_PURCHASED_ANYTHING";

    /// Registers every product with the purchaser; only the first call in a run does anything.
    static void Setup();
    static void OnPurchaseSuccess(const std::string& id);
    static void Purchaser_OnPurchaseProcessingEnded(bool success);
    static int GetTotalPurchaseCount();
    static bool IsStarterPackBought();
    static bool IsNoAdsBought();
};

/// The store's restore control. It is never shown: the store restores by itself at each start.
class RestorePurchaseButton : public Component {
public:
    void Press();

private:
    void OnCreate() override;
};

}  // namespace velmora
