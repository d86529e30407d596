/*
 * Builds the boosts' meshes out of simple primitives, each function returning a finished Model by
 * value. Nothing is shared between calls.
 */
#include "content/liveops/BoostModels.h"

#include "content/kit/Palette.h"

namespace velmora::content {
namespace {

using namespace palette;

// Turns a cylinder or capsule from upright to lying along X, which makes wheels roll forward along
// Z and the handlebar run from side to side.
constexpr Vec3 kAcross{0, 0, 90};

}  // namespace

Model ScooterModel() {
    Model model;
    model.Slab({0.32f, 0.06f, 1.0f}, 0.12f, kTicket, {0, 0.12f, 0})
        .Cylinder(0.11f, 0.08f, kInk, {0, 0.11f, 0.44f}, kAcross)
        .Cylinder(0.11f, 0.08f, kInk, {0, 0.11f, -0.44f}, kAcross)
        .Cylinder(0.05f, 0.1f, kSilver, {0, 0.11f, 0.44f}, kAcross)
        .Cylinder(0.05f, 0.1f, kSilver, {0, 0.11f, -0.44f}, kAcross)
        .Rod({0, 0.14f, 0.46f}, {0, 1.0f, 0.38f}, 0.035f, kSteel)
        .Capsule(0.045f, 0.6f, kInk, {0, 1.0f, 0.38f}, kAcross)
        .Sphere(0.05f, kStar, {0, 0.85f, 0.42f})
        .Shadow({0.4f, 1.1f});
    return model;
}

Model SkatesModel() {
    Model skate;
    skate.RoundBox({0.2f, 0.22f, 0.34f}, 0.08f, kPink, {0, 0.2f, 0})
        .RoundBox({0.2f, 0.26f, 0.16f}, 0.07f, kPink, {0, 0.38f, -0.08f})
        .Slab({0.22f, 0.04f, 0.38f}, 0.06f, kWhite, {0, 0.08f, 0})
        .Sphere(0.05f, kStar, {0, 0.26f, 0.16f});
    // Each wheel's centre is as high as its radius, 0.045, so the wheels just touch the ground at
    // y = 0.
    for (const float z : {-0.12f, 0.12f}) {
        for (const float x : {-0.08f, 0.08f}) skate.Cylinder(0.045f, 0.04f, kSky, {x, 0.045f, z}, kAcross);
    }
    Model pair;
    // The same skate is added twice, the right one 0.06 further forward as in a stride.
    pair.Add(skate, {-0.16f, 0, 0}).Add(skate, {0.16f, 0, 0.06f}).Shadow({0.6f, 0.5f});
    return pair;
}

Model MagnetModel() {
    // A horseshoe standing on its bend, red with silver tips.
    Model model;
    std::vector<Vec3> bend;
    constexpr int kSteps = 10;
    constexpr float kRadius = 0.22f;
    for (int i = 0; i <= kSteps; ++i) {
        // Eleven points run along the lower half circle: i = 0 gives (0.22, 0.42), i = 5 the
        // lowest point (0, 0.20), i = 10 gives (-0.22, 0.42). The two rods start at these end
        // points, so radius and height must stay the same in both places.
        const float angle = glm::pi<float>() * static_cast<float>(i) / kSteps;
        bend.push_back({kRadius * std::cos(angle), 0.42f - kRadius * std::sin(angle), 0});
    }
    model.Tube(bend, 0.08f, kRed)
        .Rod({kRadius, 0.42f, 0}, {kRadius, 0.62f, 0}, 0.08f, kRed)
        .Rod({-kRadius, 0.42f, 0}, {-kRadius, 0.62f, 0}, 0.08f, kRed)
        .Cylinder(0.085f, 0.12f, kSilver, {kRadius, 0.68f, 0})
        .Cylinder(0.085f, 0.12f, kSilver, {-kRadius, 0.68f, 0})
        .Shadow({0.6f, 0.3f});
    return model;
}

Model BoostRingModel(Color color) {
    Model model;
    // The translucent disc lies 0.005 below the ring, so the two flat shapes do not share a plane.
    model.Ring(0.72f, 0.86f, color, {0, 0.02f, 0}).Disc(0.72f, Lighter(color, 0.6f).WithAlpha(0.5f), {0, 0.015f, 0});
    return model;
}

}  // namespace velmora::content
