#pragma once

namespace velmora {

/// The player's special boosts.
enum class SpetcialUpgradeType { Scooter, RollerSkates, Magnet, Default };

}  // namespace velmora
