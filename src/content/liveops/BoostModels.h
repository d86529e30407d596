#pragma once

#include "content/kit/Model.h"

namespace velmora::content {

// The boosts as they stand on their spots and ride with the player.
Model ScooterModel();
Model SkatesModel();
Model MagnetModel();
/// The glowing ring that a spot's boost stands on.
Model BoostRingModel(Color color);

}  // namespace velmora::content
