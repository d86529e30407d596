#include "liveops/purchases/Purchaser.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "services/Tessark.h"

namespace velmora {
namespace {

std::string Written(const Purchaser::Goods& goods) {
    return nlohmann::json{{"cash", goods.money}, {"tickets", goods.tickets}, {"gems", goods.gems}}.dump();
}

std::optional<Purchaser::Goods> Read(const std::string& text) {
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    const auto count = [&record](const char* key) {
        const auto value = record.find(key);
        return value != record.end() && value->is_number_integer() ? value->get<int>() : 0;
    };
    return Purchaser::Goods{count("cash"), count("tickets"), count("gems")};
}

}  // namespace

std::string Purchaser::PendingGoodsKey(const std::string& productId) {
    return "Purchaser.goods." + productId;
}

void Purchaser::AddProduct(const std::string& id, ProductData data) {
    _products[id] = std::move(data);
    if (!m_ListensToStore) {
        m_ListensToStore = true;
        // A refused or cancelled purchase never comes back: neither its callback nor its goods may wait for a later
        // delivery.
        Tessark::IAP().PurchaseFailed.Subscribe(*this, [this](const std::string& failed) { Abandon(failed); });
    }
    Tessark::IAP().Register(id, *this);
}

void Purchaser::BuyProduct(const std::string& id, Callback callback, std::optional<Goods> shown) {
    if (!Tessark::Initialized() || !Tessark::IAP().IsReady()) {
        Tessark::Log("[P] Purchaser not initialized.");
        callback(false);
        return;
    }
    _callbacks[id] = std::move(callback);
    // Flushed with the purchase's start, before the store is asked.
    if (shown) Store().SetString(PendingGoodsKey(id), Written(*shown));
    Tessark::IAP().Purchase(id);
}

void Purchaser::Abandon(const std::string& id) {
    _callbacks.erase(id);
    Store().DeleteKey(PendingGoodsKey(id));
    Store().Flush();
}

void Purchaser::SetSeller(const std::string& id, const Component& owner, Seller seller) {
    _sellers[id] = {Ref<const Component>(&owner), std::move(seller)};
}

bool Purchaser::CanTakeDelivery() const {
    // Goods are granted into a floor's wallet: a delivery waits until a floor is up.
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
    // The store saves the delivery in one flush with what is granted here, the cleared record included.
    const auto found = _sellers.find(id);
    const Seller* seller = found != _sellers.end() && found->second.owner ? &found->second.seller : nullptr;
    const std::string key = PendingGoodsKey(id);
    std::optional<Goods> goods = Store().HasKey(key) ? Read(Store().GetString(key)) : std::nullopt;
    Store().DeleteKey(key);
    // Bought before the goods were recorded: those of the pack on this floor.
    if (!goods && seller && seller->goods) goods = seller->goods();
    if (!goods) {
        // A product without goods (a boost) never had a seller.
        if (found != _sellers.end()) Tessark::LogWarning("[P] no goods known for [" + id + "]");
        return;
    }
    GiveGoods(*goods);
    if (seller && seller->delivered) seller->delivered(*goods);
}

void GiveMoney(int money) {
    if (money > 0) CashUISpawner::Instance()->GrantReward(money);
}

void GiveTickets(int tickets) {
    if (tickets > 0) TicketUISpawner::Instance()->GrantReward(tickets);
}

void GiveGem(int gems) {
    if (gems > 0) GemUISpawner::Instance()->GrantReward(gems);
}

void GiveGoods(const Purchaser::Goods& goods) {
    GiveMoney(goods.money);
    GiveTickets(goods.tickets);
    GiveGem(goods.gems);
}

}  // namespace velmora
