#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace velmora {

/// A smooth open curve through points, measured by the distance along it.
class Spline {
public:
    Spline() = default;
    explicit Spline(const std::vector<Vec3>& points);

    float length() const { return samples_.empty() ? 0 : samples_.back().distance; }
    /// Distances beyond the ends are clamped.
    Vec3 PositionAt(float distance) const;
    Vec3 DirectionAt(float distance) const;

private:
    struct Sample {
        Vec3 position;
        float distance;
    };

    std::vector<Sample> samples_;
};

}  // namespace velmora
