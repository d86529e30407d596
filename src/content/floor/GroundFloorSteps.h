#pragma once

#include "content/progression/Steps.h"
#include "core/upgrades/UpgradesDatabase.h"

namespace velmora::content {

class Floor;

/// Everything on the ground floor that is bought, found or used, each where it stands.
void PlaceGroundFloorFixtures(Floor& floor);

/// The ground floor's steps, in buying order.
const StepTable& GroundFloorSteps();

/// The ground floor's upgrade cards: the player's, and those of its staff and first aid, each drawable once the pad
/// that brings its first worker or first-aid medicine is bought.
const UpgradesDatabase& GroundFloorUpgrades();

}  // namespace velmora::content
