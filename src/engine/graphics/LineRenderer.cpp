/*
 * Places markers along a line, and lays and trims the trail behind a moving object. Marks walks
 * the points from last to first, measuring distance from the end. A trail feeds the points it
 * inherits, and laidAt_ holds the time of each at the same index, so both lists must change
 * together.
 */
#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace velmora {

std::vector<LineRenderer::Mark> LineRenderer::Marks() const {
    std::vector<Mark> marks;
    if (points.size() < 2 || markerSpacing <= 0) return marks;
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

    // Shrinks as time passes, which moves the markers towards the end. With spacing 0.6, speed 1
    // and time 1.5, the first stands 0.3 from the end.
    float fromEnd = markerSpacing - static_cast<float>(std::fmod(Time::now() * markerSpeed, markerSpacing));
    float passed = 0;
    for (std::size_t i = points.size() - 1; i > 0; --i) {
        const Vec3 direction = Normalized(points[i] - points[i - 1]);
        const float segmentStart = passed + Distance(points[i - 1], points[i]);
        // The distance carries over to the next segment, so spacing stays even around corners.
        for (; fromEnd < segmentStart; fromEnd += markerSpacing) {
            // A marker grows out of the start and shrinks into the end.
            const float scale = Clamp01(std::min(fromEnd, length - fromEnd) / markerSpacing);
            marks.push_back({points[i] - direction * (fromEnd - passed), direction, scale});
        }
        passed = segmentStart;
    }
    return marks;
}

void LineRenderer::OnEnable() {
    PerRun<Registry<LineRenderer>>().Add(*this);
}

void TrailRenderer::OnLateUpdate() {
    // Times are laid in ascending order, so a binary search finds the first point still young
    // enough.
    const auto expired = std::ranges::lower_bound(laidAt_, Time::now() - time) - laidAt_.begin();
    points.erase(points.begin(), points.begin() + expired);
    laidAt_.erase(laidAt_.begin(), laidAt_.begin() + expired);

    const Vec3 here = transform().position();
    if (!emitting || (!points.empty() && Distance(points.back(), here) < minDistance)) return;
    points.push_back(here);
    laidAt_.push_back(Time::now());
}

void TrailRenderer::OnDisable() {
    points.clear();
    laidAt_.clear();
}

}  // namespace velmora
