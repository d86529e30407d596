#pragma once

#include "content/progression/Steps.h"

namespace velmora::content {

class Floor;

/// Everything on the ground floor that is bought, found or used, each where it stands.
void PlaceGroundFloorFixtures(Floor& floor);

/// The ground floor's steps, in buying order.
const StepTable& GroundFloorSteps();

}  // namespace velmora::content
