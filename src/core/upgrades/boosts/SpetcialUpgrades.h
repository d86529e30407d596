#pragma once

#include <optional>
#include <vector>

#include "core/SingletonBase.h"
#include "core/upgrades/boosts/SpetcialUpgrade.h"

namespace velmora {

class ParticleSystem;

/// Turns a boost on or off on the player, and tells the player's parts.
class SpetcialUpgrades : public SingletonBase<SpetcialUpgrades> {
public:
    Event<const SpetcialUpgrade&> m_ActivateSpetcialUpgrade;
    /// The boost has ended.
    Event<const SpetcialUpgrade&> m_DefaultUpgrade;

    std::vector<SpetcialUpgrade> m_SpetcialUpgrades;
    /// The puff that hides a change of ride.
    Required<ParticleSystem> m_ParticalSystem;
    /// The last boost turned on.
    std::optional<SpetcialUpgrade> m_ActiveSpetcialUpgrade;

    void ActivateSpetcialUpgrade(SpetcialUpgradeType type);
    void DisableSpetcialUpgrade(SpetcialUpgradeType type);
    bool IsRide(SpetcialUpgradeType type) const { return ReturnSpetcialUpgrade(type).ridden(); }
    /// The first record of that type, or the first of all; a default record when there is none.
    const SpetcialUpgrade& ReturnSpetcialUpgrade(SpetcialUpgradeType type) const;
    /// Hides the vehicles of every ridden boost.
    void DisableOtherMovementObjects();
};

}  // namespace velmora
