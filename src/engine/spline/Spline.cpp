#include "engine/spline/Spline.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kSamplesPerSegment = 24;
/// The direction is that of a chord this long, like a car's wheelbase.
constexpr float kChord = 0.5f;

Vec3 Bezier(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
    const Vec3 middle = Lerp(b, c, t);
    return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

/// Leans towards the longer neighbour and is as short as the nearer one, so a long straight stays straight and a
/// tight corner after it does not overshoot.
Vec3 Handle(const std::vector<Vec3>& points, std::size_t i) {
    if (i == 0 || i + 1 == points.size()) return kZero;
    const float nearer = std::min(Distance(points[i - 1], points[i]), Distance(points[i], points[i + 1]));
    return Normalized(points[i + 1] - points[i - 1]) * (nearer / 3);
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points) {
    if (points.empty()) return;
    samples_.push_back({points.front(), 0});
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 leave = points[i] + Handle(points, i);
        const Vec3 approach = points[i + 1] - Handle(points, i + 1);
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const Vec3 at = Bezier(points[i], leave, approach, points[i + 1], float(step) / kSamplesPerSegment);
            samples_.push_back({at, length() + Distance(samples_.back().position, at)});
        }
    }
}

Vec3 Spline::PositionAt(float distance) const {
    if (samples_.empty()) return kZero;
    const auto next = std::ranges::upper_bound(samples_, std::max(distance, 0.0f), {}, &Sample::distance);
    if (next == samples_.end()) return samples_.back().position;
    const Sample& last = *(next - 1);
    return Lerp(last.position, next->position, Clamp01((distance - last.distance) / (next->distance - last.distance)));
}

Vec3 Spline::DirectionAt(float distance) const {
    distance = std::clamp(distance, 0.0f, length());
    return Normalized(PositionAt(distance + kChord / 2) - PositionAt(distance - kChord / 2));
}

}  // namespace velmora
