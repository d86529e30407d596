/*
 * Turns the purchase service's event structs into Firebase events and, for a completed purchase
 * with a token, into an attribution event that carries revenue. Each handler struct names the
 * event it takes as EventType and holds only static functions, so handlers keep no state between
 * events. StoreEvent and PurchaseEvent start the builder with the shared parameters, the handler
 * adds its own, and LogEvent ends the chain.
 */
#include "services/iap/PurchaseEvents.h"

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/FirebaseEventBuilder.h"
#include "services/platform/Platform.h"

namespace velmora {
namespace {

/// What is left of a price after the store's cut.
constexpr double kRevenueShare = 0.7;

FirebaseEventBuilder StoreEvent(const char* name, const GameContext& context) {
    return FirebaseEventBuilder(name).WithContext(context).TimeSinceStart();
}

FirebaseEventBuilder PurchaseEvent(const char* name, const GameContext& context, const std::string& productId) {
    return StoreEvent(name, context).AddParameter("level", context.CurrentLevel).AddParameter("product", productId);
}

struct IAPInitializedEventHandler {
    using EventType = IAPInitializedEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        // A FirebaseEvent value can be text, a 64-bit integer or a double but not a bool, so the
        // flag goes out as the text "true" or "false".
        StoreEvent("iap_initialized", context)
            .AddParameter("success", e.Success ? "true" : "false")
            .AddParameter("attempt", e.Attempt)
            .AddParameter("products_count", e.ProductsCount)
            .LogEvent();
    }
};

struct IAPExceptionEventHandler {
    using EventType = IAPExceptionEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        StoreEvent("iap_exception", context)
            .AddParameter("product", e.ProductId)
            .AddParameter("message", e.Message)
            .LogEvent();
    }
};

struct PurchaseInitiatedEventHandler {
    using EventType = PurchaseInitiatedEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        PurchaseEvent("purchase_initiated", context, e.ProductId).LogEvent();
    }
};

struct PurchaseFailedEventHandler {
    using EventType = PurchaseFailedEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        // The builder is kept in a variable because the message is optional: without one the
        // parameter is left out, not sent empty.
        FirebaseEventBuilder event = PurchaseEvent("purchase_failed", context, e.ProductId);
        event.AddParameter("reason", e.FailureReason);
        if (e.Message) event.AddParameter("message", *e.Message);
        event.LogEvent();
    }
};

struct PurchaseCompleteEventHandler {
    using EventType = PurchaseCompleteEvent;
    static void TrackFirebaseEvent(const EventType& e, const GameContext& context) {
        PurchaseEvent("purchase_complete", context, e.Purchase.product.definition.id)
            .AddParameter("duration", e.Duration)
            .LogEvent();
    }
    static void TrackAdjustEvent(const EventType& e, const GameContext&) {
        // Without a token there is nothing to report the sale under, so only the Firebase event
        // remains.
        if (!e.AdjustToken) return;
        const StoreProduct& product = e.Purchase.product;
        // The amount stays in the buyer's currency, so the currency code must go with it: a price
        // of 10.00 is reported as 7.00.
        Platform::Get().attribution->TrackEvent(
            *e.AdjustToken, AttributionRevenue{product.localizedPrice * kRevenueShare, product.isoCurrencyCode,
                                               e.Purchase.transactionId});
    }
};

}  // namespace

// Handlers are registered by type alone, so a new handler struct has no effect until it is added
// to this list.
void RegisterPurchaseEventHandlers(AnalyticsService& analytics) {
    analytics.RegisterEventHandlers<IAPInitializedEventHandler, IAPExceptionEventHandler, PurchaseInitiatedEventHandler,
                                    PurchaseFailedEventHandler, PurchaseCompleteEventHandler>();
}

}  // namespace velmora
