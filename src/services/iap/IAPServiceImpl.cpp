/*
 * Sells products through the platform store and passes what it delivers to the game's handlers,
 * taking care that a transaction grants its goods once, even across a restart. Purchase notes a
 * start time and calls the store. Deliveries and restored products alike wait in one list until
 * HandOverHeldDeliveries finds a handler that can take them. HandOver then grants the goods, saves
 * them and only after that confirms the transaction. Two kinds of stored key link these steps: one
 * marks a purchase started on this device, the other a transaction already granted.
 */
#include "services/iap/IAPServiceImpl.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "services/AsciiCase.h"
#include "services/CrashReporter.h"
#include "services/Tessark.h"
#include "services/analytics/AnalyticsService.h"
#include "services/iap/PurchaseEvents.h"
#include "services/platform/Platform.h"

namespace velmora {
namespace {

// Counts the first attempt too, so at most three retries follow it.
constexpr int kMaxAttempts = 4;

StoreSdk& Sdk() {
    return *Platform::Get().store;
}

/// Present from the start of a purchase on this device until its end, also across a restart.
std::string StartTimeKey(const std::string& productId) {
    return "IAPService.purchase." + productId;
}

// Written along with the goods. If the store delivers the transaction again, this key shows that
// they were already given. Nothing in this class deletes it.
std::string GrantedKey(const StoreDelivery& delivery) {
    return "IAPService.granted." + delivery.transactionId;
}

// The configured type is compared without regard to case: "NonConsumable" matches, while
// "non-consumable" throws.
ProductDefinition DefinitionOf(const IapProduct& product) {
    static constexpr std::pair<std::string_view, ProductType> kTypes[] = {{"consumable", ProductType::Consumable},
                                                                          {"nonconsumable", ProductType::NonConsumable},
                                                                          {"subscription", ProductType::Subscription}};
    for (const auto& [name, type] : kTypes) {
        if (name == AsciiLower(product.type)) return {product.key, product.storeKey, type, product.price};
    }
    throw std::invalid_argument("IAP unsupported product type [" + product.type + "]");
}

}  // namespace

IAPServiceImpl::IAPServiceImpl(AnalyticsService& analytics, std::vector<IapProduct> iapProducts)
    : analytics_(analytics), iapProducts_(std::move(iapProducts)) {
    // The handlers must be in place before the first attempt, which can itself track events.
    RegisterPurchaseEventHandlers(analytics_);
    Guarded([this] { AttemptInitialization(); });
}

void IAPServiceImpl::AttemptInitialization() {
    if (attemptsCount_ >= kMaxAttempts) return Tessark::LogError("IAP init attempts limit reached");
    // Raised before anything can fail, so the retries that OnInitializeFailed starts are sure to
    // reach the limit.
    ++attemptsCount_;
    Tessark::Log(fmt::format("IAP initialization attempt #{} with {} products", attemptsCount_, iapProducts_.size()));
    CrashReporter::Set("IAP", fmt::format("Initializing [{:.0f}#{}]", Time::realNow(), attemptsCount_));

    // Built outside the try below: one unsupported type throws out of this method, and no product
    // reaches the store.
    std::vector<ProductDefinition> definitions;
    for (const IapProduct& product : iapProducts_) {
        definitions.push_back(DefinitionOf(product));
        // The product list is the same on each attempt, so it is logged on the first alone.
        if (attemptsCount_ > 1) continue;
        Tessark::Log(fmt::format("IAP Product ({} {} {} {} {})", product.key, product.type, product.storeKey,
                                 product.adjustToken, product.price));
    }
    try {
        Sdk().Initialize(definitions, *this);
    } catch (const std::exception& failure) {
        Tessark::LogError("IAP initialization failure", &failure);
        analytics_.TrackEvent(
            IAPExceptionEvent{"IAPService", fmt::format("unrecoverable init failure {}", failure.what())});
    }
}

void IAPServiceImpl::OnInitialized() {
    Tessark::Log("IAP initialized");
    // Set before tracking, because the event reports this flag.
    ready_ = true;
    TrackInitialized();
    CrashReporter::Set("IAP", fmt::format("Initialized [{:.0f}]", Time::realNow()));
}

void IAPServiceImpl::OnInitializeFailed(const std::string& reason, const std::string& message) {
    Tessark::LogError(fmt::format("IAP initialize failed : {} [{}]", reason, message));
    TrackInitialized();
    CrashReporter::Set("IAP", fmt::format("Failed [{:.0f}/{}]", Time::realNow(), attemptsCount_));
    // Comes last, so that this failure is recorded under its own attempt number before the count
    // goes up. After the fourth failure the call only logs that the limit is reached.
    AttemptInitialization();
}

void IAPServiceImpl::TrackInitialized() {
    analytics_.TrackEvent(IAPInitializedEvent{ready_, attemptsCount_, static_cast<int>(iapProducts_.size())});
}

void IAPServiceImpl::Register(const std::string& productId, IPurchaseHandler& handler) {
    if (std::ranges::count(iapProducts_, productId, &IapProduct::key) == 0) {
        analytics_.TrackEvent(IAPExceptionEvent{productId, "[iapProducts] mismatch"});
        Tessark::LogError("IAP [" + productId + "] product not found. Please validate config [iapProducts] section");
    } else if (!handlers_.emplace(productId, &handler).second) {
        LogProductError(productId, "purchase handler already registered");
    }
}

void IAPServiceImpl::Purchase(const std::string& productId) {
    if (!ready_) throw std::logic_error("IAP not ready for [" + productId + "] purchase");
    try {
        Tessark::Log("IAP [" + productId + "] purchase attempt");
        // Saved before the store is called, so that a purchase which finishes after a restart is
        // still known as started here.
        Store().SetString(StartTimeKey(productId), std::to_string(Platform::Get().DeviceTime()));
        Store().Flush();
        analytics_.TrackEvent(PurchaseInitiatedEvent{productId});
        OnPurchaseStarted.Raise(productId);
        Sdk().InitiatePurchase(productId);
    } catch (const std::exception& failure) {
        LogProductError(productId, fmt::format("purchase failure [{}]", failure.what()), &failure);
        Abandon(productId);
    }
}

void IAPServiceImpl::OnPurchaseFailed(const std::string& productId, const std::string& reason,
                                      const std::optional<std::string>& message) {
    LogProductError(productId, "purchase failed [" + reason + "]");
    analytics_.TrackEvent(PurchaseFailedEvent{productId, reason, message});
    Abandon(productId);
}

void IAPServiceImpl::Abandon(const std::string& productId) {
    // Deleted before the event is raised: a listener may start the purchase again at once, and a
    // later deletion would remove the new start time.
    Store().DeleteKey(StartTimeKey(productId));
    Store().Flush();
    PurchaseFailed.Raise(productId);
}

// Only stores the delivery, since its handler may not be registered or ready yet.
void IAPServiceImpl::ProcessPurchase(const StoreDelivery& delivery) {
    held_.push_back(delivery);
}

void IAPServiceImpl::HandOverHeldDeliveries() {
    // The list is swapped for an empty one first. What is put back below, or arrives while a
    // handler runs, goes into the new list and waits for the next call, so the loop's own list
    // does not change under it.
    for (StoreDelivery& delivery : std::exchange(held_, {})) {
        const auto handler = handlers_.find(delivery.product.definition.id);
        if (handler != handlers_.end() && handler->second->CanTakeDelivery()) {
            HandOver(delivery, *handler->second);
        } else {
            held_.push_back(std::move(delivery));
        }
    }
}

void IAPServiceImpl::HandOver(const StoreDelivery& delivery, IPurchaseHandler& handler) {
    const ProductDefinition& product = delivery.product.definition;
    // New means unconfirmed and not yet granted. If the game stops between saving the goods and
    // confirming them, the store delivers again; the granted key then makes this false, a
    // consumable gives nothing more, and the transaction is just confirmed.
    const bool isNew = delivery.pending && !Store().HasKey(GrantedKey(delivery));
    // Must be read before Grant, which deletes the start time key.
    const bool startedHere = isNew && Store().HasKey(StartTimeKey(product.id));
    try {
        // Keeps the goods and the granted mark together in one transaction, so that neither is
        // saved without the other.
        const KeyValueStore::Transaction transaction(Store());
        if (isNew) {
            Grant(delivery, handler);
        } else if (product.type != ProductType::Consumable) {
            handler.OnPurchase(product.id, Delivery::Restore);
        }
    } catch (const std::exception& failure) {
        LogProductError(product.id + "/" + product.storeSpecificId, "handling purchase success", &failure);
        if (startedHere) PurchaseFailed.Raise(product.id);
        // Leaves the transaction unconfirmed, so the store can deliver it again.
        return;
    }
    try {
        // Confirms only when the goods are on disk. A confirmed purchase is not delivered again,
        // so confirming earlier could lose it in a crash.
        if (delivery.pending && Store().FlushToDisk()) Sdk().ConfirmPurchase(delivery.transactionId);
    } catch (const std::exception& failure) {
        LogProductError(product.id, "confirming purchase", &failure);
    }
    // Raised even if confirming failed, as the player has the goods by now. Purchases not started
    // on this device raise nothing.
    if (startedHere) OnPurchaseCompleted.Raise(product.id);
}

void IAPServiceImpl::Grant(const StoreDelivery& delivery, IPurchaseHandler& handler) {
    const std::string& productId = delivery.product.definition.id;
    // Runs before the mark is set: if the handler throws, the transaction must not count as
    // granted.
    handler.OnPurchase(productId, Delivery::Purchase);
    Store().SetInt(GrantedKey(delivery), 1);
    // Needs the start time, so it comes before the deletion below. A delivery without one is
    // granted but not tracked as a completed purchase.
    if (Store().HasKey(StartTimeKey(productId))) TrackCompletion(delivery);
    Store().DeleteKey(StartTimeKey(productId));
}

void IAPServiceImpl::TrackCompletion(const StoreDelivery& delivery) {
    const std::string& productId = delivery.product.definition.id;
    try {
        const std::int64_t startTime = std::stoll(Store().GetString(StartTimeKey(productId)));
        const IapProduct* record = LookupInventoryProduct(productId);
        // The last value is the time from start to completion: started at 1000 and completed at
        // 1042 gives 42. A product missing from the configuration is still tracked, without a
        // token.
        analytics_.TrackEvent(PurchaseCompleteEvent{delivery,
                                                    record ? std::optional(record->adjustToken) : std::nullopt,
                                                    Platform::Get().DeviceTime() - startTime});
    } catch (const std::logic_error& failure) {
        Tessark::LogError("IAP [" + productId + "] purchase init time parsing failure", &failure);
        analytics_.TrackEvent(
            IAPExceptionEvent{productId, fmt::format("purchase time parsing failure : {}", failure.what())});
    }
}

std::string IAPServiceImpl::GetPrice(const std::string& productId) {
    // Until the store is ready the configured price stands in for the store's.
    if (!ready_) {
        const IapProduct* record = LookupInventoryProduct(productId);
        return record ? record->price : "";
    }
    std::vector<StoreProduct> products;
    try {
        products = Sdk().products();
    } catch (const std::exception& failure) {
        LogProductError(productId, fmt::format("price lookup failure [{}]", failure.what()), &failure);
        return "";
    }
    const auto product = std::ranges::find(products, productId, [](const StoreProduct& p) { return p.definition.id; });
    if (product == products.end()) {
        LogLookupFailure("store", productId, products.size());
        return "";
    }
    const std::string currency = AsciiLower(product->isoCurrencyCode);
    if (currency.empty()) {
        LogProductError(productId, "price lookup failure [product.meta.isoCurrencyCode]");
        return "";
    }
    // Euro and dollar prices use the store's own text. Others are written as number and code, so
    // 4.99 in GBP becomes "4.99 GBP".
    if (currency == "eur" || currency == "usd") return product->localizedPriceText;
    return fmt::format("{} {}", product->localizedPrice, product->isoCurrencyCode);
}

void IAPServiceImpl::RestorePurchases() {
    // Only warns, whereas Purchase throws when the store is not ready.
    if (!ready_) return Tessark::LogWarning("IAP not ready for RestorePurchases");
    Tessark::Log("IAP restoring purchases");
    try {
        for (const StoreProduct& product : Sdk().products()) {
            // Restored products join the same list as purchases, so their effect comes with a
            // later HandOverHeldDeliveries and not on return from here.
            if (product.hasReceipt) ProcessPurchase({.product = product});
        }
    } catch (const std::exception& failure) {
        Tessark::LogWarning(fmt::format("IAP restore purchases failure [{}]", failure.what()));
    }
}

const IapProduct* IAPServiceImpl::LookupInventoryProduct(const std::string& productId) {
    const auto record = std::ranges::find(iapProducts_, productId, &IapProduct::key);
    // Points into the service's own list, so it is valid only while that list is unchanged.
    // Callers must check for null.
    if (record != iapProducts_.end()) return &*record;
    LogLookupFailure("inventory", productId, iapProducts_.size());
    return nullptr;
}

void IAPServiceImpl::LogLookupFailure(const char* where, const std::string& productId, std::size_t productCount) {
    // Not thrown, only built to give the log an exception with the number of products searched.
    const std::out_of_range failure(fmt::format("[{}] not found [{}]", productId, productCount));
    Tessark::LogError(fmt::format("IAP {} product [{}] lookup failure", where, productId), &failure);
    analytics_.TrackEvent(
        IAPExceptionEvent{productId, fmt::format("{} product lookup failure : {}", where, failure.what())});
}

// The exception goes to the log alone; analytics gets just the description, so a cause that
// matters there must be part of the text.
void IAPServiceImpl::LogProductError(const std::string& productId, const std::string& description,
                                     const std::exception* failure) {
    Tessark::LogError("IAP [" + productId + "] " + description, failure);
    analytics_.TrackEvent(IAPExceptionEvent{productId, "product error : " + description});
}

}  // namespace velmora
