/*
 * Checks generated shapes by their enclosed volume, which exposes holes and wrongly turned faces
 * in a single number, and checks that cached models are told apart by maker and argument.
 */
#include <gtest/gtest.h>

#include "content/kit/Kit.h"

namespace velmora::content {
namespace {

using palette::kWhite;

/// Positive for a closed surface that is wound outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices()[mesh.indices()[i + n]].position; };
        // Adds the signed volume of the tetrahedron between the origin and each triangle. On a
        // closed surface the parts outside the solid cancel, so its distance from the origin does
        // not matter.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndWoundOutwards) {
    constexpr Vec3 kFarOff{3, 5, -4};  // A hole or a turned face would change the volume by a lot.
    const Model box = Model().Box({1, 2, 3}, kWhite, kFarOff, {20, 30, 40});
    // The capsule of radius 1 and length 4 is a cylinder of length 2 plus a sphere: 2 pi + 4 pi /
    // 3 = 10 pi / 3. A mirrored box whose winding was not turned back would give 6 - 6 = 0 instead
    // of 12.
    const struct {
        const char* name;
        Model model;
        float volume;
    } cases[] = {
        {"box", box, 6},
        {"mirrored", Model().AddMirrored(box), 12},
        {"round box", Model().RoundBox({1, 1, 1}, 0.1f, kWhite, kFarOff), 0.97f},
        {"pill-shaped slab", Model().Slab({2, 1, 1}, 0.5f, kWhite, kFarOff), 1 + kPi / 4},
        {"cylinder", Model().Cylinder(1, 2, kWhite, kFarOff), 2 * kPi},
        {"cone", Model().Cone(1, 0, 3, kWhite, kFarOff), kPi},
        {"ellipsoid", Model().Ellipsoid({1, 2, 0.5f}, kWhite, kFarOff), 4 * kPi / 3},
        {"capsule", Model().Capsule(1, 4, kWhite, kFarOff), 10 * kPi / 3},
        {"lathe", Model().Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kWhite, kFarOff), kPi},
        {"rod", Model().Rod(kFarOff, kFarOff + kUp, 1, kWhite), kPi},
        {"concave outline", Model().Extrude(CrossOutline(1), 1, kWhite, kFarOff), 0.5644f},
        {"clockwise outline", Model().Extrude({{0, 0}, {0, 1}, {1, 0}}, 1, kWhite, kFarOff), 0.5f},
    };
    // The 4 percent margin is relative and leaves room for curved surfaces made of flat faces.
    for (const auto& [name, model, volume] : cases)
        EXPECT_NEAR(VolumeOf(*model.Build()), volume, volume * 0.04f) << name;
}

Model Cube(float size) {
    return Model().Box(Vec3{size}, kWhite);
}

Model Ball(float radius) {
    return Model().Sphere(radius, kWhite);
}

TEST(Model, IsCachedByMakerAndArguments) {
    EXPECT_EQ(Cached(Cube, 1), Cached(Cube, 1));
    EXPECT_NE(Cached(Cube, 1), Cached(Cube, 2));
    // Both makers get the same argument, so the argument alone cannot serve as the key.
    EXPECT_NE(Cached(Cube, 1), Cached(Ball, 1));
}

}  // namespace
}  // namespace velmora::content
