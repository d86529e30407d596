#pragma once

#include <filesystem>
#include <optional>

#include "desktop/services/StoreLedger.h"
#include "services/platform/StoreSdk.h"

namespace velmora::desktop {

/// Stands in for the in-app store with a sheet that charges nothing. It sells each product at its default price.
class LocalStore final : public StoreSdk {
public:
    explicit LocalStore(std::filesystem::path ledgerPath) : ledgerPath_(std::move(ledgerPath)) {}

    void Initialize(const std::vector<ProductDefinition>& products, Listener& listener) override;
    std::vector<StoreProduct> products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;

    // Ways to fail.
    bool failsToInitialize = false;
    bool failsToPurchase = false;
    bool failsToConfirm = false;

    std::string currencyCode = "USD";

private:
    void Connect();
    std::optional<StoreProduct> Find(const std::string& productId) const;
    void OpenSheet(const StoreProduct& product);
    void Pay(const std::string& productId);
    void Refuse(const std::string& productId, const std::string& reason,
                const std::optional<std::string>& message = {});

    std::filesystem::path ledgerPath_;
    std::optional<StoreLedger> ledger_;
    std::vector<ProductDefinition> definitions_;
    Listener* listener_ = nullptr;
};

}  // namespace velmora::desktop
