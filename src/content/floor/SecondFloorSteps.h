#pragma once

#include <vector>

#include "content/liveops/TaskCards.h"
#include "content/progression/Steps.h"
#include "core/upgrades/UpgradesDatabase.h"

namespace velmora::content {

class Floor;

/// Everything on the second floor that is bought, found or used, each where it stands.
void PlaceSecondFloorFixtures(Floor& floor);

/// The second floor's steps, in buying order.
const StepTable& SecondFloorSteps();
/// The cards of this floor's level-up picks: the player's, and those of each kind of worker once one is hired.
const UpgradesDatabase& SecondFloorUpgrades();

/// What the second floor's cards ask of the player, room by room.
const std::vector<TaskCardRow>& SecondFloorTasks();

}  // namespace velmora::content
