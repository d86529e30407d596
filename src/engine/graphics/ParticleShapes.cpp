/*
 * Builds flat particle meshes with one fan routine, each on first use and shared from then on.
 * Their normals stay zero, so they take no light.
 */
#include "engine/graphics/ParticleShapes.h"

namespace velmora::ParticleShapes {
namespace {

constexpr float kRadius = 0.5f;

/// A fan whose rim alternates between two radii, with an outer band that fades away when `fadeRadius` is given.
MeshPtr Fan(std::uint32_t corners, float evenRadius, float oddRadius, float fadeRadius = 0) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Each corner adds two vertices, a rim one at 2 * corner and an outer one after it, so the
    // centre comes last: 20 for 10 corners.
    const std::uint32_t center = 2 * corners;
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        const float angle = 2 * kPi * corner / corners;
        const Vec3 outward(std::sin(angle), std::cos(angle), 0);
        vertices.push_back({.position = outward * (corner % 2 == 0 ? evenRadius : oddRadius)});
        // Added even without a fade, to keep the numbering the same; no triangle uses it then.
        vertices.push_back({.position = outward * fadeRadius, .color = Color{}.WithAlpha(0)});

        const std::uint32_t rim = 2 * corner;
        // Wraps the last corner to the first: with 10 corners, rim 18 leads to 20 % 20 = 0.
        const std::uint32_t next = (rim + 2) % center;
        indices.insert(indices.end(), {center, rim, next});
        if (fadeRadius > 0) indices.insert(indices.end(), {rim, rim + 1, next + 1, rim, next + 1, next});
    }
    vertices.emplace_back();
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

const MeshPtr& SoftDisc() {
    static const MeshPtr mesh = Fan(10, kRadius / 2, kRadius / 2, kRadius);
    return mesh;
}

const MeshPtr& Disc() {
    static const MeshPtr mesh = Fan(12, kRadius, kRadius);
    return mesh;
}

const MeshPtr& Sparkle() {
    // Eight corners alternate between long and short, which gives a star of four points.
    static const MeshPtr mesh = Fan(8, kRadius, kRadius / 3);
    return mesh;
}

}  // namespace velmora::ParticleShapes
