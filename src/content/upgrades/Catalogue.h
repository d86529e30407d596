#pragma once

#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The upgrades that the level-up cards offer: the player's own, then the staff's and the machines'.
const UpgradesDatabase& GlobalUpgrades();

/// A floor's upgrade controller, which keeps the levels its cards have reached.
void AddUpgradeController(GameObject& parent, const std::string& saveIdentifier);

}  // namespace velmora::content
