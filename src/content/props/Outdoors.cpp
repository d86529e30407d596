/*
 * Builds the outdoor scenery, from trees and park pieces to a car, buildings and a cloud, as
 * models of simple shapes, each listed with a name in a Prop constant at the end. Builders that
 * ignore the accent colour still take one, since Prop expects the same signature from all.
 * Symmetric parts are modelled on one side and mirrored across x = 0. Heights are mostly written
 * out as numbers, so parts that rest on or reach into each other have to be moved together.
 */
#include "content/kit/Palette.h"
#include "content/props/Props.h"

namespace velmora::content::props {
namespace {

using namespace palette;

// Shared by the green and the blossoming tree. The trunk ends at 1.2 while the crown starts at
// 1.0, so its top is hidden in the leaves; raising the crown by more than 0.2 would open a gap.
Model LeafyTree(Color leaves) {
    return Model()
        .Sides(6)
        .Cone(0.2f, 0.13f, 1.2f, kDarkWood, {0, 0.6f, 0})
        .Sides(10)
        .Ellipsoid({0.95f, 0.85f, 0.95f}, leaves, {0, 1.85f, 0})
        .Sides(8)
        .Sphere(0.58f, Lighter(leaves, 0.16f), {-0.55f, 1.55f, -0.4f})
        .Sphere(0.52f, Lighter(leaves, 0.08f), {0.62f, 1.6f, -0.2f})
        .RoundShadow(0.95f);
}

Model Tree(Color) {
    return LeafyTree(kLeaf);
}

Model BlossomTree(Color) {
    return LeafyTree(Lighter(kPink, 0.3f));
}

Model Pine(Color) {
    Model model;
    // The closing Sides(9) is meant for the cones in the loop, not for the trunk.
    model.Sides(6).Cylinder(0.15f, 0.6f, kDarkWood, {0, 0.3f, 0}).RoundShadow(0.8f).Sides(9);
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // Radii shrink from 0.9 to 0.68 and 0.46. Cones are 1.1 high but only 0.6 apart, so each
        // overlaps the one below by 0.5 and hides its tip.
        model.Cone(0.9f - 0.22f * tier, 0.05f, 1.1f, Lighter(Color::Hex(0x35A070), 0.08f * tier),
                   {0, 1.05f + 0.6f * tier, 0});
    }
    return model;
}

Model Bush(Color) {
    return Model()
        .Sides(8)
        .Dome({0.55f, 0.65f, 0.5f}, kLeaf)
        .Dome({0.4f, 0.45f, 0.38f}, Lighter(kLeaf, 0.15f), {0.5f, 0, -0.12f})
        .Dome({0.34f, 0.38f, 0.34f}, Lighter(kLeaf, 0.08f), {-0.5f, 0, -0.1f})
        .Shadow({1.5f, 0.8f});
}

Model FlowerBed(Color) {
    Model model;
    model.Slab({2.2f, 0.16f, 0.9f}, 0.4f, kWall, {0, 0.08f, 0}).RoundRect({2, 0.7f}, 0.32f, kLeaf, {0, 0.165f, 0});
    const Color petals[] = {kPink, kYellow, kWhite, kTicket};
    for (int i = 0; i < 7; ++i) {
        // Seven flowers run from x = -0.75 to 0.75, odd ones at the back and even ones at the
        // front. Both discs of a flower share the same tilt, so the gold centre stays parallel
        // above the petals.
        const Vec3 at{-0.75f + 0.25f * static_cast<float>(i), 0.27f, i % 2 ? 0.14f : -0.14f};
        model.Sides(6)
            .Disc(0.14f, petals[i % 4], at, {-20, 0, 0})
            .Disc(0.05f, kGold, at + Vec3{0, 0.01f, 0}, {-20, 0, 0});
    }
    return model;
}

// Unlit comes straight after the globe and before the post, so the post isn't there yet when it is
// called. Keep that order. The globe's lowest point, 2.23, sinks into the cup that ends the post
// at 2.28.
Model StreetLamp(Color) {
    return Model()
        .Sides(8)
        .Sphere(0.22f, kCream, {0, 2.45f, 0})
        .Unlit()
        .Sides(6)
        .Lathe({{0.15f, 0}, {0.06f, 0.4f}, {0.05f, 2.15f}, {0.14f, 2.28f}}, kSlate)
        .RoundShadow(0.2f);
}

Model ParkBench(Color) {
    return Model()
        .RoundBox({1.5f, 0.08f, 0.48f}, 0.035f, kWood, {0, 0.4f, 0})
        .RoundBox({1.5f, 0.32f, 0.07f}, 0.03f, kWood, {0, 0.7f, 0.25f}, {10, 0, 0})
        .AddMirrored(Model()
                         .Box({0.08f, 0.38f, 0.42f}, kSlate, {0.58f, 0.19f, 0})
                         .Box({0.08f, 0.45f, 0.06f}, kSlate, {0.58f, 0.55f, 0.29f}))
        .Shadow({1.5f, 0.5f});
}

// The lower water disc, of radius 1.06, runs a little into the basin wall, whose inner radius is
// 1.03, so no gap shows at the edge.
Model Fountain(Color) {
    constexpr Color kWater = Color::Hex(0x6FD0F5);
    return Model()
        .Sides(16)
        .Lathe({{1.25f, 0}, {1.25f, 0.32f}, {1.15f, 0.4f}, {1.03f, 0.34f}, {1.03f, 0.2f}}, kWall)
        .Disc(1.06f, kWater, {0, 0.26f, 0})
        .Sides(10)
        .Lathe({{0.2f, 0.2f}, {0.13f, 0.65f}, {0.52f, 0.85f}, {0.45f, 0.88f}}, kWall)
        .Disc(0.46f, kWater, {0, 0.875f, 0})
        .Sides(6)
        .Ellipsoid({0.13f, 0.3f, 0.13f}, Lighter(kWater), {0, 1.1f, 0})
        .RoundShadow(1.25f);
}

// The cross is 0.4 deep against the panel's 0.3, so it stands out from the panel's surface.
Model HospitalSign(Color accent) {
    return Model()
        .RoundBox({1.3f, 0.3f, 0.6f}, 0.08f, accent, {0, 0.15f, 0})
        .RoundBox({1.1f, 1.2f, 0.3f}, 0.12f, kWhite, {0, 0.95f, 0})
        .Extrude(CrossOutline(0.78f), 0.4f, kEmergency, {0, 0.98f, 0})
        .Shadow({1.3f, 0.6f});
}

Model ParkedCar(Color accent) {
    // Holds one side's two wheels and one headlight; mirroring makes four and two. The wheels'
    // radius equals their centre height, 0.29, so they touch the ground.
    Model wheels;
    for (const float z : {-0.85f, 0.85f}) wheels.Sides(10).Cylinder(0.29f, 0.22f, kInk, {0.68f, 0.29f, z}, kToRight);
    wheels.Sides(6).Disc(0.13f, kCream, {0.45f, 0.58f, -1.403f}, kToCamera);
    return Model()
        .RoundBox({1.5f, 0.6f, 2.8f}, 0.2f, accent, {0, 0.55f, 0})
        .RoundBox({1.32f, 0.62f, 1.6f}, 0.22f, kGlass, {0, 1, 0.15f})
        .RoundBox({1.2f, 0.1f, 1.25f}, 0.05f, accent, {0, 1.29f, 0.18f})
        .AddMirrored(wheels)
        .Shadow({1.6f, 2.8f});
}

// The white band follows the cone's slope about 0.008 outside it: at height 0.29 the cone's radius
// is roughly 0.104 and the band's 0.112. Both use 8 sides, so their facets line up.
Model TrafficCone(Color) {
    return Model()
        .Box({0.42f, 0.05f, 0.42f}, kOrange, {0, 0.025f, 0})
        .Sides(8)
        .Cone(0.16f, 0.035f, 0.55f, kOrange, {0, 0.32f, 0})
        .Lathe({{0.112f, 0.29f}, {0.085f, 0.41f}}, kWhite)
        .RoundShadow(0.22f);
}

Model House(Color accent) {
    Model model;
    // The roof's triangle is turned by 90 degrees so that the ridge runs along x. At 4.9 by 4.4 it
    // overhangs the 4.4 by 3.6 walls on every side. The chimney starts at 3.1, inside the roof,
    // and comes out through the slope.
    model.Box({4.4f, 2.4f, 3.6f}, kCream, {0, 1.2f, 0})
        .Extrude({{-2.2f, 0}, {2.2f, 0}, {0, 1.5f}}, 4.9f, accent, {0, 2.4f, 0}, {0, 90, 0})
        .Box({0.5f, 1, 0.5f}, kWall, {1.2f, 3.6f, 0.5f})
        .Rect({0.8f, 1.5f}, kDarkWood, {0, 0.75f, -1.81f}, kToCamera)
        .Shadow({4.8f, 4});
    return model.AddMirrored(Model().Rect({0.9f, 0.8f}, kSky, {1.35f, 1.2f, -1.81f}, kToCamera));
}

Model Tower(Color accent) {
    constexpr int kStoreys = 4;
    constexpr float kStorey = 1.7f;
    // Four storeys of 1.7 plus 0.4 give 7.2. The roof parts are placed relative to this, so
    // changing the number of storeys carries them along.
    constexpr float kHeight = kStoreys * kStorey + 0.4f;
    Model front;
    for (int storey = 0; storey < kStoreys; ++storey) {
        for (const float x : {-1.5f, 0.0f, 1.5f}) {
            front.Rect({1, 0.95f}, kGlass, {x, kStorey * (static_cast<float>(storey) + 0.6f), -2.51f}, kToCamera);
        }
    }
    Model model;
    // The same sheet of windows is used for three walls. It lies 2.51 from the axis, just outside
    // walls at 2.5, so turning it about the origin fits each side; the back wall gets none.
    for (const float yaw : {-90.0f, 0.0f, 90.0f}) model.Add(front, {}, {0, yaw, 0});
    return model.Box({5, kHeight, 5}, Lighter(accent), {0, kHeight / 2, 0})
        .Box({5.3f, 0.3f, 5.3f}, kWall, {0, kHeight, 0})
        .Rect({4.6f, 4.6f}, kSilver, {0, kHeight + 0.16f, 0})
        .Box({1.3f, 0.7f, 1}, kSteel, {1, kHeight + 0.5f, 0.8f})
        .Shadow({5.6f, 5.6f});
}

// Centred on the origin instead of standing on the ground, and without a shadow, unlike the other
// models here.
Model Cloud(Color) {
    return Model()
        .Sides(10)
        .Ellipsoid({1.3f, 0.8f, 1}, kWhite)
        .Sides(8)
        .Ellipsoid({0.95f, 0.55f, 0.8f}, kWhite, {1.3f, -0.15f, -0.1f})
        .Ellipsoid({0.85f, 0.5f, 0.7f}, kWhite, {-1.25f, -0.2f, -0.2f});
}

}  // namespace

// A tree's size covers little more than its trunk, though the crown is almost 2 across.
const Prop kTree{"Tree", Tree, {0.5f, 0.5f}};
const Prop kBlossomTree{"BlossomTree", BlossomTree, {0.5f, 0.5f}};
const Prop kPine{"Pine", Pine, {0.8f, 0.8f}};
const Prop kBush{"Bush", Bush, {1.5f, 0.8f}};
const Prop kFlowerBed{"FlowerBed", FlowerBed, {2.2f, 0.9f}};
const Prop kStreetLamp{"StreetLamp", StreetLamp, {0.25f, 0.25f}};
const Prop kParkBench{"ParkBench", ParkBench, {1.5f, 0.55f}};
const Prop kFountain{"Fountain", Fountain, {2.3f, 2.3f}};
const Prop kHospitalSign{"HospitalSign", HospitalSign, {1.3f, 0.6f}};
const Prop kParkedCar{"ParkedCar", ParkedCar, {1.6f, 2.8f}};
const Prop kTrafficCone{"TrafficCone", TrafficCone, {0.4f, 0.4f}};
// The walls' size, without the roof's overhang.
const Prop kHouse{"House", House, {4.4f, 3.6f}};
const Prop kTower{"Tower", Tower, {5, 5}};
const Prop kCloud{"Cloud", Cloud};

}  // namespace velmora::content::props
