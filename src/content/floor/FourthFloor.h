#pragma once

#include "content/progression/Steps.h"
#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

class Floor;

/// The scene of the fourth floor, "4_Floor": the children's ward, the dentist and the playroom, the ultrasound, the
/// birth ward and the cafeteria round a lobby, with a playground on the roof that looks down on a park.
void BuildFourthFloor(GameObject& root);

/// Everything on the fourth floor that is bought, found or used, each where it stands.
void PlaceFourthFloorFixtures(Floor& floor);

/// The fourth floor's steps, in buying order.
const StepTable& FourthFloorSteps();
/// The cards of this floor's level-up picks: the player's, and those of each kind of worker once one is hired.
const UpgradesDatabase& FourthFloorUpgrades();

}  // namespace velmora::content
