#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Mover;
class SpetcialUpgradesManager;

/// On the player: opens what offers itself to a player who walks up to it, by the tag of its trigger volume, and
/// closes it when the player walks away. One branch for each tag.
class OpenVideoReward : public Component {
public:
    /// The player's walker: some offers open only for a player who stands still.
    Ref<Mover> m_Mover;
    /// Found on the first frame when not set.
    Ref<SpetcialUpgradesManager> m_SpetcialUpgradeManager;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace velmora
