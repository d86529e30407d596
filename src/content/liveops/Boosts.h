#pragma once

namespace velmora::content {

class Floor;

/// The player's special boosts on a floor: the catalogue, the spots where they wait with their vehicles, the offer
/// panels on the screen and over the spots, the HUD's countdowns and switches, and the rides on the player. The spots
/// open with the steps named; the player must be placed before.
struct BoostSpot {
    float x, z;
    const char* step;
};
void AddSpetcialUpgrades(Floor& floor, const BoostSpot (&spots)[3]);

}  // namespace velmora::content
