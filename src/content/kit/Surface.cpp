/*
 * Turns outlines and stacked loops into indexed triangles. Skin and Fill both store their points
 * through AddVertex and hand index triples to AddTriangle, which decides the final winding and
 * drops empty triangles. Indices count from the start of the shared vertex list, so several calls
 * can add to one surface.
 */
#include "content/kit/Surface.h"

#include <algorithm>
#include <cmath>

namespace velmora::content {
namespace {

// Compared with Winding's result, which grows with the normal's length as well as the area.
constexpr float kNoArea = 1e-9f;

// Twice the signed area for a unit normal at right angles to the triangle: (0,0,0), (1,0,0),
// (0,1,0) with normal +Z gives 1, and swapping two corners gives -1.
float Winding(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - a), normal);
}

}  // namespace

// Needs at least one loop, since the length is read from the first.
void Surface::Skin(const std::vector<Loop>& loops) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const auto length = static_cast<std::uint32_t>(loops.front().size());
    for (const Loop& loop : loops) {
        for (const Point& point : loop) AddVertex(point);
    }
    // The last loop starts no row: three loops of 8 points fill rows 0 and 8, and 16 + 8 < 24
    // stops there.
    for (std::uint32_t row = first; row + length < vertices_.size(); row += length) {
        for (std::uint32_t i = 0; i < length; ++i) {
            // Wraps the last point round to the first, which closes the loop.
            const std::uint32_t next = (i + 1) % length;
            AddTriangle(row + i, row + next, row + length + next);
            AddTriangle(row + i, row + length + next, row + length + i);
        }
    }
}

// Ear clipping.
void Surface::Fill(const std::vector<Vec3>& outline, Vec3 normal) {
    std::vector<std::uint32_t> corners;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        corners.push_back(AddVertex({outline[i], normal}));
        // A fan from the first corner; in a concave outline the negative pieces cancel the excess,
        // so the sign of the sum gives the direction.
        area += Winding(outline[0], outline[i], outline[(i + 1) % outline.size()], normal);
    }
    // The ear test expects corners that run counterclockwise about the normal.
    if (area < 0) std::ranges::reverse(corners);

    const auto at = [&](std::size_t i) { return corners[i % corners.size()]; };
    const auto isEar = [&](std::size_t i) {
        const Vec3 a = vertices_[at(i)].position;
        const Vec3 b = vertices_[at(i + 1)].position;
        const Vec3 c = vertices_[at(i + 2)].position;
        // The first two tests are strict, so a, b and c never block their own ear; the third also
        // catches points lying on the cut from c to a.
        const auto inside = [&](std::uint32_t corner) {
            const Vec3 p = vertices_[corner].position;
            return Winding(a, b, p, normal) > kNoArea && Winding(b, c, p, normal) > kNoArea &&
                   Winding(c, a, p, normal) > -kNoArea;
        };
        // A straight corner counts as an ear too, so it gets clipped and AddTriangle discards its
        // empty triangle.
        return Winding(a, b, c, normal) > -kNoArea && std::ranges::none_of(corners, inside);
    };
    while (corners.size() >= 3) {
        std::size_t ear = 0;
        while (ear < corners.size() && !isEar(ear)) ++ear;
        // If no ear was found, the index wraps to corner 0, so a corner still goes each round and
        // the loop ends.
        AddTriangle(at(ear), at(ear + 1), at(ear + 2));
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>((ear + 1) % corners.size()));
    }
}

std::uint32_t Surface::AddVertex(const Point& point) {
    vertices_.push_back({.position = point.position, .normal = point.normal, .color = color_});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 normal = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    const float winding = Winding(vertices_[a].position, vertices_[b].position, vertices_[c].position, normal);
    // Points that coincide, as at the tip of a skinned shape, give triangles without area.
    if (std::abs(winding) < kNoArea * 100) return;
    if (winding < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

}  // namespace velmora::content
