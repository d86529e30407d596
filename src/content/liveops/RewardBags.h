#pragma once

#include "content/floor/Fixture.h"

namespace velmora::content {

class Floor;

/// A bag of notes that the floor's progression offers as a free step, for a ticket or an ad. Its label shows the sum
/// and the button of the player who walks up to it.
Fixture RewardBag();

/// What the bags need beyond themselves: their label, the floor's bag value, the player's trigger that reaches them,
/// and the HUD's cash button. After the player and the HUD are placed.
void AddRewardBags(Floor& floor, int startValue);

}  // namespace velmora::content
