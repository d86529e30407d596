#pragma once

#include "content/progression/Steps.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// The scene of the first floor up, "2_Floor": for now a bare hall with the elevator and two purchases.
void BuildSecondFloor(GameObject& root);

const StepTable& SecondFloorSteps();

}  // namespace velmora::content
