#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/platform/StoreSdk.h"

// The analytics events of the purchase service.
namespace velmora {

class AnalyticsService;

struct IAPInitializedEvent {
    bool Success = false;
    int Attempt = 0;
    int ProductsCount = 0;
};

struct IAPExceptionEvent {
    std::string ProductId;
    std::string Message;
};

struct PurchaseInitiatedEvent {
    std::string ProductId;
};

struct PurchaseFailedEvent {
    std::string ProductId;
    std::string FailureReason;
    std::optional<std::string> Message;
};

struct PurchaseCompleteEvent {
    StoreDelivery Purchase;
    /// None when the product is not configured.
    std::optional<std::string> AdjustToken;
    std::int64_t Duration = 0;
};

void RegisterPurchaseEventHandlers(AnalyticsService& analytics);

}  // namespace velmora
