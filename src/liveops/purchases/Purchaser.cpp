#include "liveops/purchases/Purchaser.h"

#include "core/GameManager.h"
#include "services/Tessark.h"

namespace velmora {

void Purchaser::AddProduct(const std::string& id, ProductData data) {
    _products[id] = std::move(data);
    if (!m_ListensToStore) {
        m_ListensToStore = true;
        // A refused or cancelled purchase never comes back: its callback must not wait for a later delivery.
        Tessark::IAP().PurchaseFailed.Subscribe(*this, [this](const std::string& failed) { _callbacks.erase(failed); });
    }
    Tessark::IAP().Register(id, *this);
}

void Purchaser::BuyProduct(const std::string& id, Callback callback) {
    if (!Tessark::Initialized() || !Tessark::IAP().IsReady()) {
        Tessark::Log("[P] Purchaser not initialized.");
        callback(false);
        return;
    }
    _callbacks[id] = std::move(callback);
    Tessark::IAP().Purchase(id);
}

void Purchaser::SetGoods(const std::string& id, const Component& owner, std::function<void()> grant) {
    _goods[id] = {Ref<const Component>(&owner), std::move(grant)};
}

bool Purchaser::CanTakeDelivery() const {
    // Goods are granted into a floor's wallet, by that floor's offers: a delivery waits until a floor is up.
    return FindObject<GameManager>() != nullptr;
}

void Purchaser::OnPurchase(const std::string& productId, Delivery delivery) {
    if (const auto product = _products.find(productId); product != _products.end() && product->second.onPurchase)
        product->second.onPurchase(productId);
    if (delivery == Delivery::Purchase) GrantGoods(productId);
    if (const auto pending = _callbacks.find(productId); pending != _callbacks.end()) {
        const Callback callback = std::move(pending->second);
        _callbacks.erase(pending);
        callback(true);
    }
    OnPurchaseProcessingEnded.Raise(true);
}

void Purchaser::GrantGoods(const std::string& id) {
    const auto goods = _goods.find(id);
    if (goods == _goods.end()) return;
    if (!goods->second.owner) {
        Tessark::LogWarning("[P] no offer on this floor grants [" + id + "]");
        return;
    }
    goods->second.grant();
}

}  // namespace velmora
