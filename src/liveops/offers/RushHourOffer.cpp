#include "liveops/offers/RushHourOffer.h"

#include "core/TessarkConfig.h"
#include "engine/core/World.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/purchases/Purchases.h"
#include "liveops/rush/SirenaManager.h"

namespace velmora {

const std::string& RushHourOffer::Product() const {
    return Purchases::RUSH_HOUR;
}

OfferPopup::Goods RushHourOffer::PackGoods() const {
    return {RoundUpToFiveHundred(BagValue() * Tunables().RushHourCashBagMultiplaier), Tunables().RushHourTicketCount};
}

void RushHourOffer::OnFirstFrame() {
    if (SirenaManager* sirena = FindObject<SirenaManager>())
        sirena->m_RushHourOfferPanel.Set(*this, [this] { ActivatePanel(); });
}

void RushHourOffer::AfterGoods() {
    // The product itself has been marked bought on delivery; the purchase speeds the staff up at once.
    if (SirenaManager* sirena = FindObject<SirenaManager>()) sirena->ActivateStafBuff();
    if (EmergencyCallEventManager* event = FindObject<EmergencyCallEventManager>()) event->m_UpdateEventPanel();
}

}  // namespace velmora
