/*
 * Holds the store's product ids and the row type that pairs each with a type and a default price.
 * The id is the key on which purchase, delivery and lasting effect agree.
 */
#pragma once

#include <array>
#include <string>

namespace velmora {

/// The store's products.
struct Purchases {
    enum class ProductType { Consumable = 0, NonConsumable = 1 };

    struct Product {
        // A reference, not a copy: it must be bound to a string that outlives the table, as the
        // constants below do.
        const std::string& id;
        ProductType type;
        const char* defaultPrice;
    };

    // PurchasesController also saves a mark under this text, so changing it would lose the mark.
    static inline const std::string STARTER_PACK = "velmora.starterpack";
    static inline const std::string STARTER_PACK_OLD_PRICE = "velmora.starterpackoldprice";
    static inline const std::string NO_ADS_OFFER = "velmora.noadsoffer";
    static inline const std::string CASH_OFFER = "velmora.cashoffer";
    static inline const std::string SPEED_BOOST_OFFER = "velmora.speedboost.offer";
    static inline const std::string MAGNET_OFFER = "velmora.magnet.offer";
    static inline const std::string WELCOME_BACK_OFFER = "velmora.welcomebackoffer";
    static inline const std::string NEW_FLOOR_OFFER2 = "velmora.newflooroffer2";
    static inline const std::string NEW_FLOOR_OFFER3 = "velmora.newflooroffer3";
    static inline const std::string NEW_FLOOR_OFFER4 = "velmora.newflooroffer4";
    static inline const std::string RUSH_HOUR = "velmora.rushhour";

    /// Every product, in the order in which it is registered.
    static const std::array<Product, 11>& All();
};

}  // namespace velmora
