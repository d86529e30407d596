/*
 * Connects the product table to the purchaser. Setup hands over each product with
 * OnPurchaseSuccess as its lasting effect. On a delivery the purchaser runs that effect first,
 * then grants the goods of a new purchase, and last raises the event that steps the saved count
 * here. Restores take the same path, so an effect must bear being applied again.
 */
#include "liveops/purchases/PurchasesController.h"

#include <limits>

#include "core/saving/PersistentData.h"
#include "core/upgrades/boosts/RestoreSpetcialUpgrade.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/purchases/Purchaser.h"
#include "liveops/rush/SirenaManager.h"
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
    // A second pass would subscribe the counter again, which the flag above prevents.
    purchaser.OnPurchaseProcessingEnded.Subscribe(purchaser, &Purchaser_OnPurchaseProcessingEnded);
    for (const Purchases::Product& product : Purchases::All())
        purchaser.AddProduct(product.id, {product.type, product.defaultPrice, &OnPurchaseSuccess});
}

void PurchasesController::OnPurchaseSuccess(const std::string& id) {
    // Either product sets both marks and turns ads off. An id that matches no branch has no
    // lasting effect here.
    if (id == Purchases::STARTER_PACK || id == Purchases::NO_ADS_OFFER) {
        PersistentData::SetInt(Purchases::STARTER_PACK, 1);
        PersistentData::SetInt(Purchases::NO_ADS_OFFER, 1);
        Orvelin::NoAds();
    } else if (id == Purchases::MAGNET_OFFER) {
        RestoreSpetcialUpgrade::Instance()->RestorePurchase(SpetcialUpgradeType::Magnet);
    } else if (id == Purchases::SPEED_BOOST_OFFER) {
        RestoreSpetcialUpgrade::Instance()->RestorePurchase(SpetcialUpgradeType::Scooter);
    } else if (id == Purchases::RUSH_HOUR) {
        // Bought once, rush hour stays bought: also when the store restores it on another device or a fresh save.
        SirenaManager* sirena = FindObject<SirenaManager>();
        // A repeated delivery stops here; otherwise SaveIsBought would clear the active flag
        // during a running rush hour.
        if (!sirena || sirena->IsBought()) return;
        // Must come before the buff is switched on, because it resets the active flag that
        // ActivateStafBuff sets.
        sirena->SaveIsBought();
        const EmergencyCallEventManager* event = FindObject<EmergencyCallEventManager>();
        if (event && !event->IsEventEnded()) sirena->ActivateStafBuff();
    }
}

void PurchasesController::Purchaser_OnPurchaseProcessingEnded(bool success) {
    if (!success) return;
    // A stored count at the top of the range, which only damage can give, stays there.
    const int total = GetTotalPurchaseCount();
    PersistentData::SetInt(KEY_PURCHASE_ANY, total == std::numeric_limits<int>::max() ? total : total + 1);
}

int PurchasesController::GetTotalPurchaseCount() {
    return PersistentData::GetInt(KEY_PURCHASE_ANY);
}

bool PurchasesController::IsStarterPackBought() {
    // Reads the ad state rather than the saved marks, so this and IsNoAdsBought give the same
    // answer.
    return Orvelin::noAds();
}

bool PurchasesController::IsNoAdsBought() {
    return Orvelin::noAds();
}

void RestorePurchaseButton::OnCreate() {
    gameObject().SetActive(false);
}

void RestorePurchaseButton::Press() {
    // Restored products arrive through Purchaser::OnPurchase, which applies their lasting effect
    // but grants no goods.
    Tessark::IAP().RestorePurchases();
}

}  // namespace velmora
