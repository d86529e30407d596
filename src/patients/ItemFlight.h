#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace velmora {

class Medicine;

/// Detaches a handed-over item from its carrier, and turns and moves it to a place in the world. Answers the move.
Tween FlyItem(Medicine& item, const Pose& place, float seconds = 0.5f, Ease ease = Ease::OutSine);

}  // namespace velmora
