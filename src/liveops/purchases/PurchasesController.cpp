#include "liveops/purchases/PurchasesController.h"

#include "core/saving/PersistentData.h"
#include "engine/core/Engine.h"
#include "liveops/purchases/Purchaser.h"
#include "services/Tessark.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

struct SetupDone {
    bool initialized = false;
};

}  // namespace

void PurchasesController::Setup() {
    bool& initialized = PerRun<SetupDone>().initialized;
    if (initialized) return;
    initialized = true;
    Purchaser& purchaser = *Purchaser::Instance();
    purchaser.OnPurchaseProcessingEnded.Subscribe(purchaser, &Purchaser_OnPurchaseProcessingEnded);
    for (const Purchases::Product& product : Purchases::All())
        purchaser.AddProduct(product.id, {product.type, product.defaultPrice, &OnPurchaseSuccess});
}

void PurchasesController::OnPurchaseSuccess(const std::string& id) {
    if (id == Purchases::STARTER_PACK || id == Purchases::NO_ADS_OFFER) {
        PersistentData::SetInt(Purchases::STARTER_PACK, 1);
        PersistentData::SetInt(Purchases::NO_ADS_OFFER, 1);
        Orvelin::NoAds();
    }
}

void PurchasesController::Purchaser_OnPurchaseProcessingEnded(bool success) {
    if (success) PersistentData::SetInt(KEY_PURCHASE_ANY, GetTotalPurchaseCount() + 1);
}

int PurchasesController::GetTotalPurchaseCount() {
    return PersistentData::GetInt(KEY_PURCHASE_ANY);
}

bool PurchasesController::IsStarterPackBought() {
    return Orvelin::noAds();
}

bool PurchasesController::IsNoAdsBought() {
    return Orvelin::noAds();
}

void RestorePurchaseButton::OnCreate() {
    gameObject().SetActive(false);
}

void RestorePurchaseButton::Press() {
    Tessark::IAP().RestorePurchases();
}

}  // namespace velmora
