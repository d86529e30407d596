/*
 * Builds furniture and toys for the children's rooms from simple solids, each function chaining
 * shapes onto a Model that it returns by value. Heights count up from the floor at y = 0. Flat
 * details such as stars, chart marks and headlights are set slightly off the surface behind them,
 * since two faces in one plane would flicker. Positions are written out by hand, so resizing a box
 * also means moving whatever rests on it or is fixed to it. The furniture lays its own shadow,
 * while the mat, the letter block and the bear come without one.
 */
#include "content/models/ChildRooms.h"

#include "content/kit/Palette.h"

namespace velmora::content::models {
namespace {

using namespace palette;

/// A cartoon face: eyes and a smile on a front at `at`, facing -Z.
Model Face(Vec3 at, float size) {
    // Everything scales with `size` except the 0.01 step towards the camera, which keeps even a
    // small face clear of its front. `at` must therefore be the foremost point of the head: the
    // bear in FamilyBench has its centre at z = 0.22 and a radius of 0.2, so its face goes to z =
    // 0.02.
    return Model()
        .Sides(8)
        .Disc(0.12f * size, kInk, at + Vec3{-0.2f * size, 0.1f * size, -0.01f}, kToCamera)
        .Disc(0.12f * size, kInk, at + Vec3{0.2f * size, 0.1f * size, -0.01f}, kToCamera)
        .Torus(0.22f * size, 0.035f * size, kInk, at + Vec3{0, -0.12f * size, -0.01f}, {-90, 0, 0});
}

// `at` is the wheel's centre, so a y equal to the tyre's radius of 0.14 rests it on the floor. The
// hub is 0.01 longer than the tyre is wide and shows 0.005 on both sides, so one wheel fits left
// and right.
Model Wheel(Vec3 at) {
    return Model().Sides(14).Cylinder(0.14f, 0.1f, kInk, at, kToRight).Cylinder(0.07f, 0.11f, kSilver, at, kToRight);
}

}  // namespace

// The lower block fills y = 0 to 0.12 and the upper one 0.12 to 0.24 over only the back half,
// which leaves the front half free as the first step. The red spot lies 0.005 above the upper
// step.
Model StepStool() {
    return Model()
        .RoundBox({0.3f, 0.12f, 0.24f}, 0.03f, kYellow, {0, 0.06f, 0})
        .RoundBox({0.3f, 0.12f, 0.12f}, 0.03f, kYellow, {0, 0.18f, 0.06f})
        .Disc(0.04f, kRed, {0, 0.245f, 0.06f})
        .Shadow({0.34f, 0.28f});
}

Model FamilyBench(Color accent) {
    Model model;
    constexpr float kBeamY = 0.22f;
    model.Box({kFamilySeatSpacing * kFamilySeats, 0.06f, 0.1f}, kSteel, {0, kBeamY, 0.05f});
    // Indexed by seat number, so seat 1 is yellow and seat 3 pink. Adding seats needs a longer
    // table once an odd seat number passes its end.
    constexpr Color kColors[] = {kSky, kYellow, kMint, kPink};
    for (int seat = 0; seat < kFamilySeats; ++seat) {
        // Centres the row on the origin: four seats stand at x = -0.99, -0.33, 0.33 and 0.99. The
        // division must stay in floating point, as a whole-number 3 / 2 would shift the row by a
        // third of a metre.
        const float x = kFamilySeatSpacing * (static_cast<float>(seat) - (kFamilySeats - 1) / 2.0f);
        const bool child = seat % 2 == 1;
        const Color color = child ? kColors[seat] : accent;
        const float top = child ? 0.5f : 0.46f;
        // The lower post runs from the floor to the beam. The upper one is cut to the gap between
        // beam and seat, so it follows `top`: for 0.5 it is 0.28 long with its middle at 0.36.
        model.Sides(8)
            .Cylinder(0.03f, kBeamY, kSteel, {x, kBeamY / 2, 0.05f})
            .RoundBox({0.56f, 0.08f, 0.5f}, 0.04f, color, {x, top, 0})
            .Box({0.05f, top - kBeamY, 0.05f}, kSteel, {x, (top + kBeamY) / 2, 0.05f});
        if (child) {
            // A bear's head for a back, and a booster cushion.
            model.RoundBox({0.44f, 0.1f, 0.38f}, 0.05f, Lighter(color, 0.3f), {x, top + 0.07f, -0.02f})
                .Sides(0)
                .Sphere(0.2f, color, {x, top + 0.42f, 0.22f})
                .Sphere(0.08f, color, {x - 0.15f, top + 0.58f, 0.24f})
                .Sphere(0.08f, color, {x + 0.15f, top + 0.58f, 0.24f})
                .Add(Face({x, top + 0.42f, 0.02f}, 0.3f));
        } else {
            model.RoundBox({0.56f, 0.5f, 0.08f}, 0.04f, color, {x, top + 0.3f, 0.24f}, {-8, 0, 0});
        }
    }
    return model.Shadow({kFamilyBenchFootprint.x - 0.1f, 0.6f});
}

// The layers stack without gaps: the base ends at 0.36, the pad at 0.52, and the white sheet sinks
// 0.005 into the pad. The board's front is at z = 0.33, so the chart's flat parts lie at 0.326,
// just before it.
Model ChildExamBench(Color accent) {
    Model model;
    model.RoundBox({0.9f, 0.36f, 0.6f}, 0.06f, kWhite, {0, 0.18f, 0})
        .RoundBox({0.9f, 0.16f, 0.6f}, 0.07f, accent, {0, 0.44f, 0})
        .RoundBox({0.8f, 0.02f, 0.5f}, 0.01f, kWhite, {0, 0.525f, 0})
        // A height chart with a giraffe, on a board behind.
        .RoundBox({0.5f, 1.5f, 0.06f}, 0.03f, kWood, {0.15f, 0.95f, 0.36f})
        .Rect({0.08f, 1.2f}, kYellow, {0.02f, 0.95f, 0.326f}, kToCamera);
    // Six marks, 0.2 apart, from 0.45 up to 1.45 above the floor.
    for (int mark = 0; mark < 6; ++mark) {
        model.Rect({0.14f, 0.02f}, kInk, {0.22f, 0.45f + 0.2f * static_cast<float>(mark), 0.326f}, kToCamera);
    }
    model.Sides(0)
        .Sphere(0.08f, kYellow, {0.02f, 1.6f, 0.31f})
        .Sphere(0.03f, kDarkWood, {0.0f, 1.1f, 0.32f})
        .Sphere(0.03f, kDarkWood, {0.04f, 0.8f, 0.32f})
        // A lamp on a bent neck.
        .Tube({{-0.38f, 0.52f, 0.25f}, {-0.38f, 1.3f, 0.25f}, {-0.3f, 1.45f, 0.05f}}, 0.02f, kSteel)
        .Cone(0.1f, 0.04f, 0.12f, accent, {-0.3f, 1.42f, 0.02f}, {160, 0, 0})
        .Shadow({0.96f, 0.7f});
    return model;
}

// The post ends at 0.42, exactly where the cushion begins, and the cushion's top is at 0.5.
Model ParentStool(Color accent) {
    return Model()
        .Sides(12)
        .Cylinder(0.04f, 0.42f, kSteel, {0, 0.21f, 0})
        .Cylinder(0.18f, 0.03f, kSteel, {0, 0.02f, 0})
        .RoundCylinder(0.22f, 0.08f, 0.04f, accent, {0, 0.46f, 0})
        .RoundShadow(0.24f);
}

// The details follow the body's box, which ends at z = -0.6, y = 0.45 and x = 0.33: the
// headlights, the stripe and the number each lie 0.005 outside it. Change the box and these must
// move too.
Model CarChair(Color body) {
    Model model;
    // The car's body, low at the nose (-Z) and with the seat in its middle.
    model.RoundBox({0.66f, 0.3f, 1.2f}, 0.12f, body, {0, 0.3f, 0})
        .RoundBox({0.5f, 0.12f, 0.4f}, 0.06f, Lighter(body, 0.3f), {0, 0.46f, 0.05f})
        .RoundBox({0.56f, 0.44f, 0.14f}, 0.07f, body, {0, 0.62f, 0.34f}, {-10, 0, 0})
        // A windscreen and a steering wheel before the seat.
        .Box({0.5f, 0.16f, 0.03f}, kGlass.WithAlpha(0.6f), {0, 0.56f, -0.3f}, {-20, 0, 0})
        .Torus(0.08f, 0.02f, kInk, {0, 0.54f, -0.18f}, {-60, 0, 0})
        // Headlights, a number and a stripe.
        .Sides(10)
        .Disc(0.05f, kYellow, {-0.2f, 0.32f, -0.605f}, kToCamera)
        .Disc(0.05f, kYellow, {0.2f, 0.32f, -0.605f}, kToCamera)
        .Rect({0.1f, 1.1f}, kWhite, {0, 0.455f, 0}, {})
        .Sides(0)
        .Disc(0.1f, kWhite, {0.335f, 0.3f, 0.2f}, kToRight);
    // The wheels sit at the body's sides, their centres one radius above the floor.
    for (const float z : {-0.38f, 0.38f}) {
        model.Add(Wheel({0.34f, 0.14f, z})).Add(Wheel({-0.34f, 0.14f, z}));
    }
    return model.Shadow({0.8f, 1.3f});
}

// The mattress ends at 0.51, just under `kChildBedFromFloor`, the height at which the child is
// laid; a thicker mattress needs that constant raised too. The quilt's top is at 0.56 and its
// stars lie at 0.565.
Model ChildBed(Color accent) {
    Model model;
    model.RoundBox({0.8f, 0.2f, 1.5f}, 0.05f, kWood, {0, 0.3f, 0});
    // The legs reach 0.3, the middle of the frame, so they end hidden inside the wood.
    for (const float x : {-0.36f, 0.36f}) {
        for (const float z : {-0.7f, 0.7f}) model.Sides(8).Cylinder(0.04f, 0.3f, kDarkWood, {x, 0.15f, z});
    }
    model
        .RoundBox({0.74f, 0.12f, 1.42f}, 0.05f, kWhite, {0, 0.45f, 0})
        // The quilt with stars, and a pillow shaped like a cloud.
        .RoundBox({0.76f, 0.08f, 0.9f}, 0.04f, accent, {0, 0.52f, -0.25f})
        .Polygon(StarOutline(0.08f), kYellow, {-0.15f, 0.565f, -0.35f})
        .Polygon(StarOutline(0.06f), kWhite, {0.18f, 0.565f, -0.1f})
        .Polygon(StarOutline(0.07f), kYellow, {0.1f, 0.565f, -0.55f})
        .Sides(0)
        .Ellipsoid({0.28f, 0.08f, 0.14f}, kWhite, {0, 0.55f, 0.52f})
        // A headboard with a rounded top, and rails along both sides.
        .Slab({0.8f, 0.5f, 0.06f}, 0.2f, accent, {0, 0.65f, 0.74f}, kToCamera);
    // The five bars stand at z = -0.3 to 0.5, centred on 0.1 like the rail above them. They start
    // at the mattress's top and end inside the rail.
    for (const float x : {-0.4f, 0.4f}) {
        model.Box({0.03f, 0.03f, 1.0f}, kWhite, {x, 0.68f, 0.1f});
        for (int bar = 0; bar < 5; ++bar)
            model.Box({0.02f, 0.18f, 0.02f}, kWhite, {x, 0.6f, -0.3f + 0.2f * static_cast<float>(bar)});
    }
    return model.Shadow({0.9f, 1.56f});
}

// The tray shares its x and z with `kDentistTrayAt`, whose height of 0.95 is just above the tray's
// surface, so the two must move together or the handed things would float. The lamp's yellow face
// is turned over to shine down, 0.005 below its housing. The basin's outline starts at y = 0.8,
// the top of its stand.
Model DentistChair(Color accent) {
    Model model;
    model.Sides(14)
        .Cylinder(0.3f, 0.06f, kSteel, {0, 0.03f, 0.1f})
        .Cylinder(0.09f, 0.36f, kSilver, {0, 0.24f, 0.1f})
        .Sides(0)
        // The seat, its foot rest towards -Z and its back reclined towards +Z.
        .RoundBox({0.62f, 0.14f, 0.7f}, 0.07f, accent, {0, 0.48f, 0})
        .RoundBox({0.5f, 0.1f, 0.5f}, 0.05f, accent, {0, 0.36f, -0.55f}, {25, 0, 0})
        .RoundBox({0.6f, 0.12f, 0.7f}, 0.06f, accent, {0, 0.7f, 0.55f}, {-35, 0, 0})
        .RoundBox({0.3f, 0.1f, 0.2f}, 0.05f, Lighter(accent, 0.3f), {0, 0.93f, 0.88f}, {-35, 0, 0})
        // The lamp on its arm, over the patient's face.
        .Tube({{-0.42f, 0.4f, 0.3f}, {-0.42f, 1.6f, 0.3f}, {-0.1f, 1.7f, 0.45f}}, 0.025f, kSilver)
        .RoundBox({0.3f, 0.1f, 0.16f}, 0.05f, kWhite, {0.02f, 1.62f, 0.45f})
        .Rect({0.22f, 0.08f}, kYellow, {0.02f, 1.565f, 0.45f}, {180, 0, 0})
        // The tray of tools on its own arm, with a mirror and a pick.
        .Rod({0.55f, 0.0f, -0.2f}, {0.55f, 0.9f, -0.2f}, 0.025f, kSilver)
        .Slab({0.36f, 0.03f, 0.26f}, 0.04f, kSilver, {0.55f, 0.92f, -0.2f})
        .Rod({0.45f, 0.945f, -0.28f}, {0.62f, 0.945f, -0.3f}, 0.008f, kSteel)
        .Sides(10)
        .Disc(0.025f, kGlass, {0.63f, 0.948f, -0.3f})
        // The rinsing basin, and a cup.
        .Cylinder(0.03f, 0.8f, kSilver, {0.5f, 0.4f, 0.45f})
        .Lathe({{0.02f, 0}, {0.14f, 0.04f}, {0.16f, 0.08f}}, kWhite, {0.5f, 0.8f, 0.45f})
        .Cylinder(0.04f, 0.08f, kMint, {0.6f, 0.86f, 0.5f})
        .Shadow({0.9f, 1.7f});
    return model;
}

Model PlayMat() {
    Model model;
    constexpr Color kBands[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    // The discs are stacked rather than cut into rings: the radii run 0.75, 0.64, 0.53, 0.42,
    // 0.31, 0.2, and each disc covers the middle of the one before, leaving a band 0.11 wide. Each
    // also lies 0.00011 higher than the last, or they would share a plane and flicker. The order
    // is thus from the outside in.
    float radius = 0.75f;
    for (const Color band : kBands) {
        model.Sides(24).Disc(radius, band, {0, 0.01f + 0.001f * (0.75f - radius), 0});
        radius -= 0.11f;
    }
    // The toy box at its back.
    return model.Sides(0)
        .RoundBox({0.5f, 0.34f, 0.34f}, 0.05f, kWood, {0, 0.17f, 0.95f})
        .Slab({0.54f, 0.05f, 0.38f}, 0.05f, kRed, {0, 0.36f, 0.95f})
        .Sphere(0.06f, kBlue, {-0.12f, 0.42f, 0.95f});
}

Model PlayTable(Color accent) {
    Model model;
    model.Slab({0.6f, 0.05f, 0.42f}, 0.08f, accent, {0, 0.4f, 0});
    // The legs end at 0.38, just inside the table top, which spans 0.375 to 0.425.
    for (const float x : {-0.24f, 0.24f}) {
        for (const float z : {-0.16f, 0.16f}) model.Sides(8).Cylinder(0.03f, 0.38f, kWood, {x, 0.19f, z});
    }
    constexpr Color kCrayons[] = {kRed, kBlue, kGreen, kYellow};
    // The crayons lie side by side at x = -0.1 to 0.05, their centres at 0.44 so that their radius
    // of 0.012 clears the top.
    for (int crayon = 0; crayon < 4; ++crayon) {
        model.Cylinder(0.012f, 0.12f, kCrayons[crayon], {-0.1f + 0.05f * static_cast<float>(crayon), 0.44f, 0.05f},
                       kToForward);
    }
    return model.Rect({0.22f, 0.16f}, kWhite, {0.12f, 0.43f, -0.05f}).Shadow({0.66f, 0.48f});
}

Model LetterBlock(Color color, int letter) {
    Model model;
    model.RoundBox({0.16f, 0.16f, 0.16f}, 0.02f, color, {0, 0.08f, 0});
    // A simple raised letter on the camera's face: A, B or C.
    const Vec3 face{0, 0.08f, -0.082f};
    // The remainder makes any running number usable: 0, 3 and 6 give the same letter. A negative
    // number can leave a negative remainder, which falls to the default case.
    switch (letter % 3) {
        case 0:
            model.Box({0.02f, 0.1f, 0.01f}, kWhite, face + Vec3{-0.025f, 0, 0}, {0, 0, -18})
                .Box({0.02f, 0.1f, 0.01f}, kWhite, face + Vec3{0.025f, 0, 0}, {0, 0, 18})
                .Box({0.05f, 0.015f, 0.01f}, kWhite, face + Vec3{0, -0.01f, 0});
            break;
        case 1:
            model.Box({0.02f, 0.1f, 0.01f}, kWhite, face + Vec3{-0.02f, 0, 0})
                .Sides(8)
                .Torus(0.022f, 0.008f, kWhite, face + Vec3{0.0f, 0.025f, 0}, {-90, 0, 0})
                .Torus(0.024f, 0.008f, kWhite, face + Vec3{0.0f, -0.022f, 0}, {-90, 0, 0});
            break;
        default:
            model.Sides(10).Torus(0.035f, 0.01f, kWhite, face, {-90, 0, 0});
            break;
    }
    return model;
}

// Stands about 0.4 high. The belly patch and the muzzle are flat ellipsoids pushed through the fur
// by about 0.01, so only their fronts show; the red ring hides the joint between body and head.
Model Teddy() {
    constexpr Color kFur = Color::Hex(0xB9804F);
    return Model()
        .Ellipsoid({0.11f, 0.13f, 0.09f}, kFur, {0, 0.13f, 0})
        .Ellipsoid({0.07f, 0.06f, 0.03f}, kCream, {0, 0.12f, -0.07f})
        .Sphere(0.085f, kFur, {0, 0.3f, 0})
        .Sphere(0.035f, kFur, {-0.07f, 0.37f, 0})
        .Sphere(0.035f, kFur, {0.07f, 0.37f, 0})
        .Ellipsoid({0.035f, 0.025f, 0.02f}, kCream, {0, 0.28f, -0.075f})
        .Sphere(0.012f, kInk, {0, 0.29f, -0.094f})
        .Sphere(0.01f, kInk, {-0.03f, 0.32f, -0.078f})
        .Sphere(0.01f, kInk, {0.03f, 0.32f, -0.078f})
        .Sphere(0.04f, kFur, {-0.1f, 0.2f, -0.02f})
        .Sphere(0.04f, kFur, {0.1f, 0.2f, -0.02f})
        .Sphere(0.045f, kFur, {-0.06f, 0.03f, -0.04f})
        .Sphere(0.045f, kFur, {0.06f, 0.03f, -0.04f})
        .Torus(0.05f, 0.012f, kRed, {0, 0.23f, 0});
}

}  // namespace velmora::content::models
