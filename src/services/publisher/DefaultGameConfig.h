#pragma once

namespace velmora {

/// The configuration document that ships with the game. Tunables that it leaves out keep their defaults.
inline constexpr const char* kDefaultGameConfig = R"({
  "game_config": {
    "iapProducts": [
      {"key": "velmora.starterpack", "type": "nonconsumable", "storeKey": "starterpack", "price": "$7.99"},
      {"key": "velmora.starterpackoldprice", "type": "nonconsumable", "storeKey": "starterpackoldprice", "price": "$11.99"},
      {"key": "velmora.noadsoffer", "type": "nonconsumable", "storeKey": "noadsoffer", "price": "$7.99"},
      {"key": "velmora.cashoffer", "type": "consumable", "storeKey": "cashoffer", "price": "$7.99"},
      {"key": "velmora.speedboost.offer", "type": "nonconsumable", "storeKey": "speedboost.offer", "price": "$7.99"},
      {"key": "velmora.magnet.offer", "type": "nonconsumable", "storeKey": "magnet.offer", "price": "$7.99"},
      {"key": "velmora.welcomebackoffer", "type": "consumable", "storeKey": "welcomebackoffer", "price": "$5.99"},
      {"key": "velmora.newflooroffer2", "type": "nonconsumable", "storeKey": "newflooroffer2", "price": "$15.99"},
      {"key": "velmora.newflooroffer3", "type": "nonconsumable", "storeKey": "newflooroffer3", "price": "$15.99"},
      {"key": "velmora.newflooroffer4", "type": "nonconsumable", "storeKey": "newflooroffer4", "price": "$15.99"},
      {"key": "velmora.rushhour", "type": "nonconsumable", "storeKey": "rushhour", "price": "$2.99"}
    ]
  }
})";

}  // namespace velmora
