/*
 * Sells products through a test sheet and records each sale in a ledger. Initialize leads to
 * Connect, which opens the ledger and hands earlier purchases to the listener. A purchase then
 * runs from InitiatePurchase to the sheet, to Pay or Refuse, and back to the listener through
 * Later. ConfirmPurchase closes it, and a sale still pending is delivered again at the next
 * Connect.
 */
#include "desktop/services/LocalStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "desktop/services/Overlay.h"
#include "desktop/services/ServicePump.h"
#include "services/platform/Platform.h"

namespace velmora::desktop {
namespace {

double NumberIn(std::string_view priceText) {
    // Skips a currency sign, so "$4.99" gives 4.99. Without any digit the search finds nothing,
    // the minimum removes the whole text, and the price stays 0.
    priceText.remove_prefix(std::min(priceText.find_first_of("0123456789"), priceText.size()));
    double price = 0;
    std::from_chars(priceText.data(), priceText.data() + priceText.size(), price);
    return price;
}

}  // namespace

void LocalStore::Initialize(const std::vector<ProductDefinition>& products, Listener& listener) {
    definitions_ = products;
    listener_ = &listener;
    Later([this] { Connect(); });
}

void LocalStore::Connect() {
    try {
        if (failsToInitialize) throw std::runtime_error("the store cannot be reached");
        // Opening the ledger may throw, and that is reported like an unreachable store, with
        // ledger_ left empty.
        ledger_.emplace(ledgerPath_);
    } catch (const std::exception& failure) {
        return listener_->OnInitializeFailed("PurchasingUnavailable", failure.what());
    }
    listener_->OnInitialized();
    // Walks over a copy, since the listener may confirm a purchase during the call and so change
    // the ledger.
    for (const StoreLedger::Entry& entry : std::vector(ledger_->entries())) {
        const auto product = Find(entry.productId);
        // Pending sales of any type are delivered again, and confirmed ones only if the product is
        // owned for good. A confirmed consumable is skipped, as it would be granted twice. Entries
        // for products no longer on offer are skipped too.
        if (product && (entry.pending || product->hasReceipt)) {
            listener_->ProcessPurchase({*product, entry.transactionId, entry.pending});
        }
    }
}

std::vector<StoreProduct> LocalStore::products() const {
    std::vector<StoreProduct> products;
    for (const ProductDefinition& definition : definitions_) {
        // One ledger entry is enough, pending or confirmed. Until the ledger is open nothing
        // counts as owned, and a consumable never does, so it can be bought again.
        const bool owned = ledger_ && definition.type != ProductType::Consumable &&
                           std::ranges::count(ledger_->entries(), definition.id, &StoreLedger::Entry::productId) > 0;
        products.push_back(
            {definition, definition.defaultPrice, NumberIn(definition.defaultPrice), currencyCode, owned});
    }
    return products;
}

std::optional<StoreProduct> LocalStore::Find(const std::string& productId) const {
    for (const StoreProduct& product : products()) {
        if (product.definition.id == productId) return product;
    }
    return std::nullopt;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    // An unreachable store throws at the caller, while the refusals below reach the listener
    // through Later.
    if (failsToPurchase) throw std::runtime_error("the store cannot be reached");
    const auto product = Find(productId);
    if (!product) return Refuse(productId, "ProductUnavailable");
    if (product->hasReceipt) return Refuse(productId, "DuplicateTransaction");
    OpenSheet(*product);
}

void LocalStore::OpenSheet(const StoreProduct& product) {
    GameObject& canvas = overlay::OpenCanvas("TestStore");
    overlay::AddScrim(canvas, 0.55f);
    GameObject& sheet = overlay::AddCard(canvas, {{0, 40}, {500, 270}, ui::kBottom, ui::kBottom}, 24);
    overlay::AddText(sheet, "Test store: nothing is charged", {{0, 88}, {460, 40}}, 27);
    overlay::AddText(sheet, product.localizedPriceText, {{0, 18}, {460, 64}}, 50);
    overlay::AddButton(sheet, "Cancel", {{-115, -76}, {210, 62}}, overlay::kGrey,
                       [&canvas, this, id = product.definition.id] {
                           Refuse(id, "UserCancelled");
                           Destroy(canvas);
                       });
    overlay::AddButton(sheet, "Buy", {{115, -76}, {210, 62}}, overlay::kBlue,
                       [&canvas, this, id = product.definition.id] {
                           Pay(id);
                           Destroy(canvas);
                       });
}

void LocalStore::Pay(const std::string& productId) {
    // The time keeps identifiers apart even if the ledger is lost and its count starts again.
    const auto transactionId = fmt::format("{}-{}", Platform::Get().DeviceTime(), ledger_->entries().size() + 1);
    try {
        // Recorded before the listener hears of it, so a run that ends in between leaves an entry
        // for the next Connect to find. If recording fails, the purchase is refused and nothing is
        // delivered.
        ledger_->Add({transactionId, productId});
    } catch (const std::exception& failure) {
        return Refuse(productId, "PaymentDeclined", failure.what());
    }
    // The product is looked up anew, so that a lasting one already shows the receipt from the
    // entry just added.
    Later([=, this] { listener_->ProcessPurchase({Find(productId).value(), transactionId, true}); });
}

void LocalStore::Refuse(const std::string& productId, const std::string& reason,
                        const std::optional<std::string>& message) {
    Later([=, this] { listener_->OnPurchaseFailed(productId, reason, message); });
}

void LocalStore::ConfirmPurchase(const std::string& transactionId) {
    if (failsToConfirm) throw std::runtime_error("the store cannot be reached");
    // Needs an open ledger, so it may be called only once OnInitialized has been reported.
    ledger_->Confirm(transactionId);
}

}  // namespace velmora::desktop
