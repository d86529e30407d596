#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "services/iap/IAPService.h"
#include "services/platform/StoreSdk.h"
#include "services/publisher/RemoteGameConfig.h"

namespace velmora {

class AnalyticsService;

/// Runs the store, and sees that whatever is paid for is granted exactly once: the goods and a mark for their
/// transaction are saved together, and only then is the purchase confirmed.
class IAPServiceImpl final : public IAPService, private StoreSdk::Listener {
public:
    /// Starts the store's initialisation, which ends later on its own.
    IAPServiceImpl(AnalyticsService& analytics, std::vector<IapProduct> iapProducts);

    void Register(const std::string& productId, IPurchaseHandler& handler) override;
    bool IsReady() const override { return ready_; }
    void Purchase(const std::string& productId) override;
    std::string GetPrice(const std::string& productId) override;
    void RestorePurchases() override;

    /// Hands over each delivery whose handler can now take it. Call it every frame.
    void HandOverHeldDeliveries();

private:
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason, const std::string& message) override;
    void ProcessPurchase(const StoreDelivery& delivery) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason,
                          const std::optional<std::string>& message) override;

    void AttemptInitialization();
    void TrackInitialized();
    void HandOver(const StoreDelivery& delivery, IPurchaseHandler& handler);
    void Grant(const StoreDelivery& delivery, IPurchaseHandler& handler);
    void TrackCompletion(const StoreDelivery& delivery);
    void Abandon(const std::string& productId);
    const IapProduct* LookupInventoryProduct(const std::string& productId);
    void LogLookupFailure(const char* where, const std::string& productId, std::size_t productCount);
    void LogProductError(const std::string& productId, const std::string& description,
                         const std::exception* failure = nullptr);

    AnalyticsService& analytics_;
    std::vector<IapProduct> iapProducts_;
    std::map<std::string, IPurchaseHandler*> handlers_;
    std::vector<StoreDelivery> held_;
    int attemptsCount_ = 0;
    bool ready_ = false;
};

}  // namespace velmora
