/*
 * Computes the distance fields of pixel masks and of built-in shapes. FieldOfMask measures a mask
 * with two runs of DistancesTo and shrinks the result, while FieldOfShape evaluates ToShape at
 * each texel. Both count distances as positive outside and negative inside, convert them to texels
 * of the final field and pass them to Encode, so the two kinds of field can be read alike.
 */
#include "desktop/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace velmora::desktop {
namespace {

// Stands for "nothing found yet". Its square, 1e12, is still far from overflowing a float.
constexpr float kFar = 1e6f;

Vec4 Encode(float texelsOutside, float opacity = 1) {
    // With a spread of 10, a point 5 texels outside gets 0.5 - 5 / 20 = 0.25, and one 5 texels
    // inside gets 0.75.
    return {Vec3(opacity), Clamp01(0.5f - texelsOutside / (2.0f * kFieldSpread))};
}

/// Each pixel's distance to the nearest one that is covered (or uncovered), by handing offsets on in two sweeps.
std::vector<float> DistancesTo(const Bitmap& mask, bool covered) {
    const int width = mask.width();
    const int height = mask.height();
    std::vector<Vec2> offsets;
    offsets.reserve(mask.pixels().size());
    for (const Vec4& pixel : mask.pixels()) offsets.emplace_back((pixel.a >= 0.5f) == covered ? 0.0f : kFar);

    const auto adopt = [&](int x, int y, int dx, int dy) {
        if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) return;
        Vec2& own = offsets[PixelIndex(x, y, width)];
        // The neighbour's offset starts at the neighbour, so the step to it is added to make it
        // start here. A left neighbour with offset (-2, 0) offers (-3, 0).
        const Vec2 other = offsets[PixelIndex(x + dx, y + dy, width)] + Vec2(dx, dy);
        if (glm::dot(other, other) < glm::dot(own, own)) own = other;
    };
    // The first sweep climbs the rows and takes offsets from the row below; the second descends
    // and takes them from the row above. Either way the row behind is already finished. Inside a
    // row, offsets are handed to the right and then to the left, so they can arrive from all
    // sides.
    for (const int behind : {-1, 1}) {
        for (int row = 0; row < height; ++row) {
            const int y = behind < 0 ? row : height - 1 - row;
            for (int x = 0; x < width; ++x) {
                for (const int dx : {-1, 0, 1}) adopt(x, y, dx, behind);
                adopt(x, y, -1, 0);
            }
            for (int x = width - 1; x >= 0; --x) adopt(x, y, 1, 0);
        }
    }

    std::vector<float> distances;
    distances.reserve(offsets.size());
    for (const Vec2& offset : offsets) distances.push_back(glm::length(offset));
    return distances;
}

float ToSegment(Vec2 point, Vec2 a, Vec2 b) {
    // The clamp makes a point beyond either end measure its distance to that end. `a` and `b` must
    // differ, or this divides by zero.
    const float along = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    return glm::distance(point, glm::mix(a, b, along));
}

/// Negative inside.
float ToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    float nearest = kFar;
    bool inside = false;
    // Starting from the last corner closes the outline. The list must not be empty.
    Vec2 a = corners.back();
    for (const Vec2& b : corners) {
        nearest = std::min(nearest, ToSegment(point, a, b));
        // Each edge crossed by a ray to the right flips `inside`, so an odd number of crossings
        // means inside. The first condition fails for a horizontal edge, which also keeps the
        // division from being by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
        a = b;
    }
    return inside ? -nearest : nearest;
}

/// Corners evenly spaced round the centre, starting at the top, with `radii` repeated `repeats` times.
std::vector<Vec2> Rosette(int repeats, const std::vector<float>& radii, Vec2 centre = Vec2(0)) {
    // The star has 5 * 2 = 10 corners, 36 degrees apart, with radii of 0.88 and 0.43 in turn.
    const std::size_t count = static_cast<std::size_t>(repeats) * radii.size();
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < count; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        corners.push_back(centre + radii[i % radii.size()] * Vec2(std::sin(angle), std::cos(angle)));
    }
    return corners;
}

/// The signed distance to a shape that spans -1 to 1.
float ToShape(ui::Shape shape, Vec2 p) {
    static const std::vector<Vec2> star = Rosette(5, {0.88f, 0.43f}, {0, -0.07f});
    static const std::vector<Vec2> gear = Rosette(8, {0.9f, 0.9f, 0.64f, 0.62f, 0.64f});
    static const std::vector<Vec2> rays = Rosette(10, {1, 1, 0.05f, 0.05f});
    static const std::vector<Vec2> seal = Rosette(12, {0.9f, 0.74f});
    static const std::vector<Vec2> triangle = {{0, 0.75f}, {0.8f, -0.65f}, {-0.8f, -0.65f}};
    static const std::vector<Vec2> arrow = {{0, 0.85f},      {0.8f, 0},  {0.3f, 0}, {0.3f, -0.85f},
                                            {-0.3f, -0.85f}, {-0.3f, 0}, {-0.8f, 0}};
    switch (shape) {
        case ui::Shape::Star:
            // Subtracting from the distance moves the edge outwards and rounds the corners. The
            // top tip ends at 0.88 - 0.07 + 0.16 = 0.97, still within 1.
            return ToPolygon(p, star) - 0.16f;
        case ui::Shape::Gear:
            // The second term is positive within 0.33 of the centre, so the maximum cuts a round
            // hole out of the gear.
            return std::max(ToPolygon(p, gear) - 0.09f, 0.33f - glm::length(p));
        case ui::Shape::Rays:
            return ToPolygon(p, rays);
        case ui::Shape::Seal:
            return ToPolygon(p, seal) - 0.1f;
        case ui::Shape::Triangle:
            return ToPolygon(p, triangle) - 0.2f;
        case ui::Shape::Arrow:
            return ToPolygon(p, arrow) - 0.15f;
        case ui::Shape::Cross:
            // Taking absolute values folds the four arms onto one, so a single segment is enough.
            return ToSegment(glm::abs(p), Vec2(0), Vec2(0.72f)) - 0.27f;
        case ui::Shape::Plus:
            return std::min(ToSegment(p, {-0.7f, 0}, {0.7f, 0}), ToSegment(p, {0, -0.7f}, {0, 0.7f})) - 0.29f;
        case ui::Shape::Check:
            return std::min(ToSegment(p, {-0.75f, 0}, {-0.25f, -0.52f}),
                            ToSegment(p, {-0.25f, -0.52f}, {0.75f, 0.55f})) -
                   0.24f;
        case ui::Shape::Box:
        case ui::Shape::Circle:
            break;
    }
    return glm::length(p) - 1;
}

}  // namespace

Bitmap FieldOfMask(const Bitmap& mask, int reduction) {
    const std::vector<float> outside = DistancesTo(mask, true);
    const std::vector<float> inside = DistancesTo(mask, false);
    Bitmap field(mask.width(), mask.height());
    std::size_t i = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x, ++i) {
            // Distances run between pixel centres, but the edge lies halfway between two pixels.
            // The first pixel outside gets 1 - 0.5 = 0.5, the first inside 0.5 - 1 = -0.5.
            const float distance = outside[i] > 0 ? outside[i] - 0.5f : 0.5f - inside[i];
            field.at(x, y) = Encode(distance / static_cast<float>(reduction));
        }
    }
    // The mask's sides should be multiples of `reduction`, or the whole-number division drops the
    // remainder and the picture is squeezed a little.
    return field.Shrunk(mask.width() / reduction, mask.height() / reduction);
}

Bitmap FieldOfShape(ui::Shape shape, int size) {
    Bitmap field(size + 2 * kFieldSpread, size + 2 * kFieldSpread);
    const float half = static_cast<float>(size) / 2;
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            // Maps texel centres so that the shape's own texels span -1 to 1. With a size of 64,
            // the first one after the spread, x = 10, lies at 0.5 / 32 - 1 = -0.984.
            const Vec2 point = (Vec2(x - kFieldSpread, y - kFieldSpread) + 0.5f) / half - 1.0f;
            const float opacity = shape == ui::Shape::Rays ? 1 - glm::smoothstep(0.25f, 0.95f, glm::length(point)) : 1;
            field.at(x, y) = Encode(ToShape(shape, point) * half, opacity);
        }
    }
    return field;
}

}  // namespace velmora::desktop
