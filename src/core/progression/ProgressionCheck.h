#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora {

class GameProgressionManager;

/// What the scene data fixes of a floor's step table once the floor is complete.
struct FloorShape {
    int steps = 0;
    /// Of which cost nothing.
    int freeSteps = 0;
    /// The prices of the priced steps lie between these.
    int cheapest = 0, dearest = 0;
    /// Prices fixed by the tuning, as {step id, price}.
    std::vector<std::pair<int, int>> samples;
};

inline constexpr int kLevelsPerFloor = 5;

/// Floors 1 to 4; throws for another.
const FloorShape& ShapeOfFloor(int floor);

/// What would stall a floor's progression, or let its prices and its step table drift apart, a line each. A pad is a
/// step tagged PurchareObject. Refused: a row without a step, or a step listed twice; a star on anything but a pad, a
/// pad without one, or a price on anything but a pad; a level that does not end on a pad, or that opens more than one
/// key room; a prerequisite that is a step not offered before it on the floor; the last-level mark anywhere but on
/// the last level; worker-upgrade stations other than none or one per level. A `complete` floor is also held to its
/// shape: its levels, steps, free steps and prices.
std::vector<std::string> CheckProgression(const GameProgressionManager& floor, bool complete);

}  // namespace velmora
