#pragma once

#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"

namespace velmora {

/// Keeps its object on a route given in world space, facing along it. Its owner drives it.
class SplineFollower final : public Component {
public:
    Spline route;
    /// Raised by the Move() that reaches the end.
    EventList onEndReached;

    /// The share of the route behind it, 0 to 1.
    float percent() const { return route.length() > 0 ? distance_ / route.length() : 1; }
    void SetPercent(float percent) { PlaceAt(percent * route.length()); }
    /// Stops at the end.
    void Move(float distance);

private:
    void PlaceAt(float distance);

    float distance_ = 0;
};

}  // namespace velmora
