/*
 * Switches a boost on or off on the player: finds its record, shows or hides its object, plays the
 * puff for a ride and raises an event that carries the record. The catalogue is not touched here;
 * the manager keeps it in step.
 */
#include "core/upgrades/boosts/SpetcialUpgrades.h"

#include <algorithm>

#include "engine/graphics/ParticleSystem.h"

namespace velmora {

const SpetcialUpgrade& SpetcialUpgrades::ReturnSpetcialUpgrade(SpetcialUpgradeType type) const {
    // Static, so that the returned reference outlives the call when the list is empty.
    static const SpetcialUpgrade kNone{SpetcialUpgradeType::Default};
    const auto found = std::ranges::find(m_SpetcialUpgrades, type, &SpetcialUpgrade::m_UpgradeType);
    if (found != m_SpetcialUpgrades.end()) return *found;
    return m_SpetcialUpgrades.empty() ? kNone : m_SpetcialUpgrades.front();
}

void SpetcialUpgrades::DisableOtherMovementObjects() {
    for (const SpetcialUpgrade& boost : m_SpetcialUpgrades) {
        if (boost.ridden() && boost.m_SpetcialObject) boost.m_SpetcialObject->SetActive(false);
    }
}

void SpetcialUpgrades::ActivateSpetcialUpgrade(SpetcialUpgradeType type) {
    const SpetcialUpgrade& boost = ReturnSpetcialUpgrade(type);
    if (boost.ridden() && activeAndEnabled()) {
        if (m_ParticalSystem) m_ParticalSystem->Play();
        // Hides this ride's own object too, so showing it has to come after. A boost that is not
        // ridden leaves the current ride in view.
        DisableOtherMovementObjects();
    }
    m_ActiveSpetcialUpgrade = boost;
    m_ActivateSpetcialUpgrade.Raise(boost);
    if (boost.m_SpetcialObject) boost.m_SpetcialObject->SetActive(true);
}

void SpetcialUpgrades::DisableSpetcialUpgrade(SpetcialUpgradeType type) {
    const SpetcialUpgrade& boost = ReturnSpetcialUpgrade(type);
    if (boost.ridden() && m_ParticalSystem) m_ParticalSystem->Play();
    m_DefaultUpgrade.Raise(boost);
    if (boost.m_SpetcialObject) boost.m_SpetcialObject->SetActive(false);
}

}  // namespace velmora
