/*
 * Supplies the product, goods and after-purchase step that OfferPopup asks of the starter, no-ads
 * and cash packs. Amounts come from the tunables each time they are asked for, and the
 * after-purchase steps hide the pack's sidebar button if one is set.
 */
#include "liveops/offers/Packs.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "liveops/offers/SidebarButtons.h"
#include "liveops/purchases/Purchases.h"

namespace velmora {

const std::string& StartedPack::Product() const {
    return Purchases::STARTER_PACK;
}

OfferPopup::Goods StartedPack::PackGoods() const {
    return {Tunables().StarterPackMoneyCount, Tunables().StarterPackTicketCount, Tunables().StarterPackGemCount};
}

void StartedPack::AfterGoods() {
    if (const Ref<GameManager> game = GameManager::Instance()) game->DisableAdsStartedPack();
    if (sidebarButtons) sidebarButtons->DisableStarterPackButton();
}

const std::string& NoAdsPack::Product() const {
    return Purchases::NO_ADS_OFFER;
}

void NoAdsPack::AfterGoods() {
    if (const Ref<GameManager> game = GameManager::Instance()) game->DisableAdsStartedPack();
    if (sidebarButtons) sidebarButtons->DisableNoAdsPackButton();
}

const std::string& CashPack::Product() const {
    return Purchases::CASH_OFFER;
}

OfferPopup::Goods CashPack::PackGoods() const {
    // A bag of 310 times 5 is 1550 and rounds up to 2000. The minimum is applied after rounding,
    // so it is returned exactly as configured, also when the bag is 0.
    const int cash = RoundUpToFiveHundred(BagValue() * Tunables().CashOfferMoneyMultiplaier);
    return {std::max(Tunables().CashOfferMinMoneySum, cash)};
}

void CashPack::AfterGoods() {
    if (sidebarButtons) sidebarButtons->DisableCashPackButton();
}

}  // namespace velmora
