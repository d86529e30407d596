/*
 * Builds the one table that gives each store id its type and default price.
 */
#include "liveops/purchases/Purchases.h"

namespace velmora {

const std::array<Purchases::Product, 11>& Purchases::All() {
    using enum ProductType;
    // Built on the first call and kept for the run. The size is part of the type, so a new row
    // also needs the 11 raised here and in the header.
    static const std::array<Product, 11> products{{
        {STARTER_PACK, NonConsumable, "$7.99"},
        {STARTER_PACK_OLD_PRICE, NonConsumable, "$11.99"},
        {NO_ADS_OFFER, NonConsumable, "$7.99"},
        {CASH_OFFER, Consumable, "$7.99"},
        {SPEED_BOOST_OFFER, NonConsumable, "$7.99"},
        {MAGNET_OFFER, NonConsumable, "$7.99"},
        {WELCOME_BACK_OFFER, Consumable, "$5.99"},
        {NEW_FLOOR_OFFER2, NonConsumable, "$15.99"},
        {NEW_FLOOR_OFFER3, NonConsumable, "$15.99"},
        {NEW_FLOOR_OFFER4, NonConsumable, "$15.99"},
        {RUSH_HOUR, NonConsumable, "$2.99"},
    }};
    return products;
}

}  // namespace velmora
