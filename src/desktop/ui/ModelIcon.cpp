/*
 * Draws a 3D model into a square icon without the graphics card. RenderModelIcon works at twice
 * the size: TrianglesOf turns and lights the mesh, FitToSquare scales it into the picture, and
 * Rasterize draws the triangles one by one into a shared picture and depth buffer. Outlined then
 * adds a border, and the final shrinking smooths the edges.
 */
#include "desktop/ui/ModelIcon.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/graphics/Mesh.h"

namespace velmora::desktop {
namespace {

constexpr int kOversampling = 2;
/// As a share of the icon's width. It keeps a white model visible on a white card.
constexpr float kOutlineWidth = 0.026f;
constexpr Vec4 kOutlineColor{0.15f, 0.21f, 0.29f, 1};
constexpr Vec3 kToLight{-0.42f, 0.74f, -0.52f};
constexpr float kShadowSide = 0.66f;
constexpr float kLitSide = 1.14f;

struct Corner {
    Vec3 position;
    Vec4 color;
};
using Triangle = std::array<Corner, 3>;

/// Lit, in view space; solid ones first.
std::vector<Triangle> TrianglesOf(const ui::Sprite::Model& model) {
    // The right-hand factor acts first, so the model is turned by its yaw and then tilted.
    const Quat turn = Euler({-model.pitch, 0, 0}) * Yaw(model.yaw);
    const std::vector<std::uint32_t>& indices = model.mesh->indices();
    std::vector<Triangle> triangles;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        // This relies on the solid indices lying at the front of indices().
        const bool seeThrough = first >= model.mesh->solidIndices().size();
        // A see-through triangle whose first corner has a zero normal is left out. A solid corner
        // without a normal keeps its plain colour below.
        if (seeThrough && model.mesh->vertices()[indices[first]].normal == kZero) continue;
        Triangle& triangle = triangles.emplace_back();
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& vertex = model.mesh->vertices()[indices[first + i]];
            // Moves the cosine from -1 to 1 into 0 to 1, so the side turned away still gets 0.66
            // of its colour and the lit side 1.14, capped at full brightness.
            const float facing = glm::dot(Normalized(turn * vertex.normal), kToLight) / 2 + 0.5f;
            const float light = vertex.normal == kZero ? 1 : Lerp(kShadowSide, kLitSide, facing);
            const Vec3 color = glm::min(Vec3(vertex.color.r, vertex.color.g, vertex.color.b) * light, 1.0f);
            triangle[i] = {turn * vertex.position, Vec4(color, 1) * vertex.color.a};
        }
    }
    return triangles;
}

void FitToSquare(std::vector<Triangle>& triangles, float side) {
    Box3 bounds;
    for (const Triangle& triangle : triangles) {
        for (const Corner& corner : triangle) bounds.Include(corner.position);
    }
    // Leaves 3 * 0.026 = 7.8 % of the side free, or 3.9 % at each edge, which has room for the
    // outline of 2.6 %. The tiny minimum avoids a division by zero when the model has no extent.
    const float scale = side * (1 - 3 * kOutlineWidth) / std::max({bounds.size().x, bounds.size().y, 1e-6f});
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle) corner.position = (corner.position - bounds.center()) * scale + side / 2;
    }
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void Rasterize(const Triangle& triangle, Bitmap& picture, std::vector<float>& depths) {
    const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
    const float area = Cross(b - a, c - a);
    // Corners that run clockwise, with y upwards, give a negative area and are drawn. A zero area
    // is dropped as well, which keeps the division below valid.
    if (area >= 0) return;  // It faces away.

    const glm::ivec2 from = glm::max(glm::min(a, glm::min(b, c)), 0.0f);
    const glm::ivec2 to = glm::min(glm::max(a, glm::max(b, c)), static_cast<float>(picture.width() - 1));
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f;
            // The three weights add up to 1. Inside the triangle each cross product has the sign
            // of `area`, so a negative weight means the pixel centre is outside.
            const Vec3 weight = Vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
            if (weight.x < 0 || weight.y < 0 || weight.z < 0) continue;
            const float depth =
                glm::dot(weight, {triangle[0].position.z, triangle[1].position.z, triangle[2].position.z});
            float& nearest = depths[PixelIndex(x, y, picture.width())];
            // A smaller z is nearer. At equal depth the later triangle is drawn over the earlier
            // one.
            if (depth > nearest) continue;
            const Vec4 color =
                triangle[0].color * weight.x + triangle[1].color * weight.y + triangle[2].color * weight.z;
            // See-through pixels leave the depth alone, so a see-through triangle drawn later can
            // still blend in behind them. Solid triangles must come first for the same blending to
            // have something beneath it.
            if (color.a > 0.99f) nearest = depth;
            picture.at(x, y) = color + picture.at(x, y) * (1 - color.a);
        }
    }
}

Bitmap Outlined(const Bitmap& picture) {
    constexpr int kDirections = 12;
    const int size = picture.width();
    std::array<glm::ivec2, kDirections> offsets;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
        // At a side of 256 the outline is 6.66 pixels wide, so the first offset is (7, 0) and the
        // next (6, 3).
        offsets[i] = glm::round(Vec2(std::cos(angle), std::sin(angle)) * kOutlineWidth * static_cast<float>(size));
    }

    // The search reads `picture` and writes to the copy; otherwise new outline pixels would count
    // as model and the outline would spread.
    Bitmap result = picture;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (picture.at(x, y).a > 0) continue;
            const bool nearModel = std::ranges::any_of(offsets, [&](glm::ivec2 offset) {
                const glm::ivec2 other = glm::clamp(glm::ivec2(x, y) + offset, 0, size - 1);
                return picture.at(other.x, other.y).a > 0;
            });
            if (nearModel) result.at(x, y) = kOutlineColor;
        }
    }
    return result;
}

}  // namespace

Bitmap RenderModelIcon(const ui::Sprite::Model& model, int size) {
    const int side = size * kOversampling;
    std::vector<Triangle> triangles = TrianglesOf(model);
    FitToSquare(triangles, static_cast<float>(side));

    Bitmap picture(side, side);
    // Starting at the largest float lets the first triangle on a pixel pass the depth test.
    std::vector<float> depths(picture.pixels().size(), std::numeric_limits<float>::max());
    for (const Triangle& triangle : triangles) Rasterize(triangle, picture, depths);
    return Outlined(picture).Shrunk(size, size);
}

}  // namespace velmora::desktop
