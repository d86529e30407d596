/*
 * Builds a reclining chair with a tray, a bed on castors, and a soiled sheet that fits over that
 * bed. Each function assembles a new Model from simple shapes, with the head end towards +Z. The
 * bed and the sheet share the heights below and the same origin, so the sheet lands on the blanket
 * only if both are placed at the same spot and turned the same way.
 */
#include "content/kit/Palette.h"
#include "content/models/Stations.h"

namespace velmora::content::models {
namespace {

using namespace palette;

// The frame, legs, pillow and blanket are all measured from this height. The head and foot boards
// have fixed heights, so they stay put if it changes.
constexpr float kMattressTop = 0.6f;
constexpr float kBlanketTop = kMattressTop + 0.04f;

}  // namespace

// The seat and the tray follow kTreatmentSeat and kTreatmentTrayAt, so moving those constants
// moves the parts with them. The armrest is modelled on the right and mirrored, while the tray and
// its arm are added once, on one side.
Model TreatmentChair(Color accent) {
    // The pedestal rises from the top of the base at 0.06 to kSeatTop - 0.1, which is 0.02 inside
    // the seat cushion, so no gap shows between them.
    constexpr float kSeatTop = kTreatmentSeat.y - 0.04f;
    Model model;
    // The tray slab is 0.03 thick and centred 0.015 below kTreatmentTrayAt, which puts its surface
    // level with that point. The arm's end subtracts a z of -0.06, so it meets the underside 0.06
    // behind the middle, not in front of it.
    model.Slab({0.8f, 0.06f, 1.2f}, 0.2f, kSilver, {0, 0.03f, 0.05f})
        .RoundBox({0.42f, kSeatTop - 0.16f, 0.5f}, 0.08f, kWhite, {0, (kSeatTop - 0.16f) / 2 + 0.06f, 0.05f})
        // The seat, the back reclined towards +Z with a headrest, and the leg rest sloping down to the front.
        .RoundBox({0.6f, 0.12f, 0.52f}, 0.06f, accent, {0, kSeatTop - 0.06f, 0.04f})
        .RoundBox({0.6f, 0.12f, 0.74f}, 0.06f, accent, {0, kSeatTop + 0.24f, 0.54f}, {-55, 0, 0})
        .RoundBox({0.36f, 0.1f, 0.2f}, 0.05f, Lighter(accent, 0.35f), {0, kSeatTop + 0.58f, 0.82f}, {-55, 0, 0})
        .RoundBox({0.56f, 0.1f, 0.56f}, 0.05f, accent, {0, kSeatTop - 0.14f, -0.44f}, {-25, 0, 0})
        .AddMirrored(Model()
                         .RoundBox({0.1f, 0.08f, 0.5f}, 0.04f, kWhite, {0.36f, kSeatTop + 0.16f, 0.08f})
                         .Box({0.05f, 0.2f, 0.05f}, kSteel, {0.36f, kSeatTop + 0.04f, 0.2f}))
        // The tray swings out from the right armrest.
        .Sides(4)
        .Rod({0.38f, kSeatTop + 0.16f, -0.12f}, kTreatmentTrayAt - Vec3{0, 0.03f, -0.06f}, 0.022f, kSteel)
        .Slab({0.34f, 0.03f, 0.26f}, 0.05f, kSilver, kTreatmentTrayAt - Vec3{0, 0.015f, 0})
        .Box({0.34f, 0.03f, 0.02f}, kSteel, kTreatmentTrayAt + Vec3{0, 0.005f, -0.125f})
        .Sides(6)
        .Cylinder(0.04f, 0.08f, kSky, kTreatmentTrayAt + Vec3{0.08f, 0.04f, 0.04f})
        .Box({0.14f, 0.02f, 0.04f}, kWhite, kTreatmentTrayAt + Vec3{-0.06f, 0.01f, 0})
        .Shadow({0.9f, 1.55f}, {0, 0, 0.05f});
    return model;
}

// Flat details sit slightly in front of the board behind them, since surfaces at equal depth would
// flicker. The head board's face is at z 0.94, its panel at 0.936 and the cross at 0.932.
Model WardBed(Color accent) {
    Model model;
    // The frame: a tall head board at +Z, a low foot board at -Z, and legs on castors.
    model.RoundBox({1.0f, 0.12f, 1.96f}, 0.04f, kSilver, {0, kMattressTop - 0.22f, 0})
        .RoundBox({1.04f, 0.9f, 0.08f}, 0.06f, kWhite, {0, 0.6f, 0.98f})
        .Rect({0.86f, 0.2f}, Lighter(accent, 0.3f), {0, 0.88f, 0.936f}, kToCamera)
        .Cross(0.16f, kWhite, {0, 0.88f, 0.932f}, kToCamera)
        .RoundBox({1.04f, 0.62f, 0.08f}, 0.06f, kWhite, {0, 0.42f, -0.98f})
        .Rect({0.22f, 0.26f}, kCream, {0.24f, 0.5f, -1.022f}, kToCamera)
        .Rect({0.16f, 0.03f}, accent, {0.24f, 0.58f, -1.025f}, kToCamera)
        .Rect({0.16f, 0.02f}, kSteel, {0.24f, 0.52f, -1.025f}, kToCamera)
        .Rect({0.16f, 0.02f}, kSteel, {0.24f, 0.47f, -1.025f}, kToCamera);
    // One pass makes the pair of legs at the foot, the next the pair at the head. A leg spans 0.06
    // to 0.38 and so runs into the frame, whose underside is at 0.32. The castor's centre is as
    // high as its radius, 0.05, so it rests on the floor.
    for (const float z : {-0.88f, 0.88f})
        model.AddMirrored(
            Model()
                .Box({0.05f, kMattressTop - 0.28f, 0.05f}, kSteel, {0.44f, (kMattressTop - 0.28f) / 2 + 0.06f, z})
                .Sides(6)
                .Cylinder(0.05f, 0.04f, kInk, {0.44f, 0.05f, z}, kToRight));
    // The bedding, with the sheet's hem folded back over the blanket.
    model.RoundBox({0.92f, 0.18f, 1.9f}, 0.07f, kWhite, {0, kMattressTop - 0.09f, 0})
        .RoundBox({0.62f, 0.13f, 0.34f}, 0.06f, kWhite, {0, kMattressTop + 0.06f, 0.72f}, {-10, 0, 0})
        .RoundBox({0.98f, 0.12f, 1.3f}, 0.05f, accent, {0, kBlanketTop - 0.06f, -0.3f})
        .RoundBox({0.99f, 0.13f, 0.16f}, 0.05f, kWhite, {0, kBlanketTop - 0.055f, 0.36f})
        .Rect({0.9f, 0.05f}, Lighter(accent, 0.35f), {0, kBlanketTop + 0.002f, -0.75f})
        .Shadow({1.04f, 2.04f});
    return model;
}

// The sheet's top is at 0.66, above the blanket at 0.64 and the hem at 0.65, and it is wider than
// both, so neither pokes through. It adds no shadow because WardBed has one.
Model DirtyBedSheet() {
    constexpr Color kGrubby = Color::Hex(0xE6DCC4);
    constexpr Color kCrease = Color::Hex(0xD2C5A6);
    // Stains are thin ellipsoids raised to the height of the lumps. The green one at x -0.18
    // repeats its lump's turn of {0, 25, 8}, so the two have to be moved together.
    constexpr Color kBrownStain = Color::Hex(0xA98452);
    constexpr Color kGreenStain = Color::Hex(0xA4B65A);
    // It lies over the blanket and the hem, rumpled into lumps, and hangs over the sides.
    return Model()
        .RoundBox({1.02f, 0.1f, 1.5f}, 0.05f, kGrubby, {0, kBlanketTop - 0.03f, -0.2f})
        .Sides(8)
        .Ellipsoid({0.3f, 0.07f, 0.22f}, kCrease, {-0.2f, kBlanketTop + 0.03f, 0.2f}, {0, 25, 8})
        .Ellipsoid({0.34f, 0.08f, 0.2f}, kGrubby, {0.18f, kBlanketTop + 0.03f, -0.2f}, {0, -30, -6})
        .Ellipsoid({0.26f, 0.06f, 0.2f}, kCrease, {-0.16f, kBlanketTop + 0.02f, -0.62f}, {0, 40, 0})
        .Ellipsoid({0.2f, 0.05f, 0.16f}, kGrubby, {0.26f, kBlanketTop + 0.02f, -0.72f}, {0, 10, 0})
        .Box({0.04f, 0.22f, 0.5f}, kGrubby, {0.52f, kBlanketTop - 0.12f, -0.3f}, {0, 0, -6})
        .Sides(10)
        .Ellipsoid({0.13f, 0.012f, 0.1f}, kBrownStain, {0.1f, kBlanketTop + 0.085f, -0.2f}, {0, 20, -6})
        .Ellipsoid({0.08f, 0.012f, 0.06f}, kBrownStain, {-0.3f, kBlanketTop + 0.036f, -0.36f})
        .Ellipsoid({0.11f, 0.012f, 0.08f}, kGreenStain, {-0.18f, kBlanketTop + 0.085f, 0.22f}, {0, 25, 8})
        .Ellipsoid({0.06f, 0.012f, 0.05f}, kGreenStain, {0.3f, kBlanketTop + 0.06f, -0.7f});
}

}  // namespace velmora::content::models
