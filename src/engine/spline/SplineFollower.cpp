/*
 * Moves an object along its route by clamped distance and turns it to match.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>

namespace velmora {

void SplineFollower::Move(float distance) {
    // Read before the move, so moving on at the end raises nothing more.
    const bool underWay = distance_ < route.length();
    PlaceAt(distance_ + distance);
    if (underWay && distance_ >= route.length()) onEndReached.Raise();
}

void SplineFollower::PlaceAt(float distance) {
    distance_ = std::clamp(distance, 0.0f, route.length());
    transform().SetPosition(route.PositionAt(distance_));
    transform().SetRotation(LookRotation(route.DirectionAt(distance_)));
}

}  // namespace velmora
