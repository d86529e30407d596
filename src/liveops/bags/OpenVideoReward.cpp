/*
 * Routes the player's trigger events to bags, sirens and boost spots. Each handler tries the kinds
 * in turn and stops at the first match. Bags and sirens open on entry and close on exit. Boost
 * spots follow a tunable: either a world panel that opens and closes with the volume, or a screen
 * panel that entry or standing still can open and that leaving does not close.
 */
#include "liveops/bags/OpenVideoReward.h"

#include "core/TessarkConfig.h"
#include "core/upgrades/boosts/SpetcialUpgradeObject.h"
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "liveops/bags/Reward.h"
#include "liveops/rush/SirenaObject.h"
#include "production/player/Mover.h"
#include "production/player/Triggers.h"

namespace velmora {
namespace {

/// The siren whose offer volume this is: the volume is a part of the siren's body.
SirenaObject* SirenOf(const Collider& volume) {
    if (!volume.HasTag(SirenaObject::kTag)) return nullptr;
    // The component may sit on the volume's own object or on its direct parent; the search goes no
    // higher, and a tagged volume with neither gives null.
    if (auto* siren = volume.GetComponent<SirenaObject>()) return siren;
    GameObject* body = volume.gameObject().parent();
    return body ? body->GetComponent<SirenaObject>() : nullptr;
}

/// The boost spot whose volume this is.
SpetcialUpgradeObject* SpotOf(const Collider& volume) {
    if (!volume.HasTag(SpetcialUpgradeObject::kTag)) return nullptr;
    if (auto* spot = volume.GetComponent<SpetcialUpgradeObject>()) return spot;
    GameObject* body = volume.gameObject().parent();
    return body ? body->GetComponent<SpetcialUpgradeObject>() : nullptr;
}

bool BoostsOfferInTheWorld() {
    return Tunables().SpetcialOfferWorldPanelActivate == 1;
}

}  // namespace

void OpenVideoReward::OnFirstFrame() {
    // A manager that was already assigned is kept; if none is found, boost spots open nothing
    // while bags and sirens still work.
    if (!m_SpetcialUpgradeManager) m_SpetcialUpgradeManager = FindObject<SpetcialUpgradesManager>();
}

void OpenVideoReward::OnTriggerEnter(Collider& other) {
    if (Reward* bag = Tagged<Reward>(other, Reward::kTag)) return bag->ActivateRewardButton();
    if (SirenaObject* siren = SirenOf(other)) return siren->ActivateWorldPanel();
    SpetcialUpgradeObject* spot = SpotOf(other);
    if (!spot || !m_SpetcialUpgradeManager) return;
    const SpetcialUpgradeType type = spot->ReturnSpetcialUpgradeType();
    if (BoostsOfferInTheWorld()) {
        // The spot supplies the panel's place as well as its type, since this panel stands in the
        // world.
        m_SpetcialUpgradeManager->ActivateSpetcialWorldPanel(type, spot, spot->ReturnWorldPanelPosition());
    } else if (!m_SpetcialUpgradeManager->IsSpetcialUpgradeFirstTimeShow(type)) {
        // When the check holds the panel back here, OnTriggerStay can still open it once the mover
        // is at rest.
        m_SpetcialUpgradeManager->ActivateSpetcialUiPanel(type, spot);
    }
}

void OpenVideoReward::OnTriggerStay(Collider& other) {
    // World panels are left to enter and exit; without a mover, standing still cannot be told, so
    // nothing opens.
    if (BoostsOfferInTheWorld() || !m_Mover || !m_Mover->IsAtRest() || !m_SpetcialUpgradeManager) return;
    if (SpetcialUpgradeObject* spot = SpotOf(other))
        m_SpetcialUpgradeManager->ActivateSpetcialUiPanel(spot->ReturnSpetcialUpgradeType(), spot);
}

void OpenVideoReward::OnTriggerExit(Collider& other) {
    if (Reward* bag = Tagged<Reward>(other, Reward::kTag)) return bag->DisableRewardButton();
    if (SirenaObject* siren = SirenOf(other)) return siren->DiActivateWorldPanel();
    if (SpotOf(other) && BoostsOfferInTheWorld() && m_SpetcialUpgradeManager)
        m_SpetcialUpgradeManager->DiActivateSpetcialWorldPanel();
}

}  // namespace velmora
