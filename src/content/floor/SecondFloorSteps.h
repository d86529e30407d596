#pragma once

#include <vector>

#include "content/liveops/TaskCards.h"
#include "content/progression/Steps.h"

namespace velmora::content {

class Floor;

/// Everything on the second floor that is bought, found or used, each where it stands.
void PlaceSecondFloorFixtures(Floor& floor);

/// The second floor's steps, in buying order.
const StepTable& SecondFloorSteps();

/// What the second floor's cards ask of the player, room by room.
const std::vector<TaskCardRow>& SecondFloorTasks();

}  // namespace velmora::content
