#pragma once

#include "content/progression/Steps.h"
#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

class Floor;

/// The scene of the third floor, "3_Floor": therapy, music, art, the brain scan, sleep and the coffee shop round a
/// lobby, with a roof terrace that looks down on the town.
void BuildThirdFloor(GameObject& root);

/// Everything on the third floor that is bought, found or used, each where it stands.
void PlaceThirdFloorFixtures(Floor& floor);

/// The third floor's steps, in buying order.
const StepTable& ThirdFloorSteps();
/// The cards of this floor's level-up picks: the player's, and those of each kind of worker once one is hired.
const UpgradesDatabase& ThirdFloorUpgrades();

}  // namespace velmora::content
