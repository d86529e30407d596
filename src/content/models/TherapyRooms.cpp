/*
 * Builds the furniture of the therapy and examination rooms out of simple shapes, each function
 * returning a finished model that stands on its own origin. Heights of beds and seats are worked
 * back from shared points such as kCouchLie and kCafeSeat, so a change to one of those moves the
 * furniture with it. Heads lie towards +Z and the camera looks from -Z, where screens, dials and
 * pictures face. Parts that move or are placed separately, such as the scan table, the platter and
 * the painting, are models of their own.
 */
#include <array>
#include <cmath>

#include "content/kit/Palette.h"
#include "content/models/Rooms.h"

namespace velmora::content::models {
namespace {

using namespace palette;

// Flat shapes lie facing up by default; this turns them to face -Z.
constexpr Vec3 kStandUp{-90, 0, 0};

/// Four steel legs on small castors, under a frame of that size.
Model Castors(Vec2 size, float height) {
    // Only the legs on the +X side are built here, and AddMirrored supplies the opposite pair. A
    // size of 0.62 by 1.7 puts the legs at x 0.31 and z 0.85 either way.
    Model half;
    for (const float z : {-size.y / 2, size.y / 2}) {
        // The leg runs from 0.06 up to the given height, and the castor, lying on its side,
        // touches the floor and overlaps the leg's lower end.
        half.Box({0.05f, height - 0.06f, 0.05f}, kSteel, {size.x / 2, (height - 0.06f) / 2 + 0.06f, z})
            .Sides(6)
            .Cylinder(0.045f, 0.035f, kInk, {size.x / 2, 0.045f, z}, {0, 0, -90});
    }
    return Model().AddMirrored(half);
}

}  // namespace

Model ExamCouch(Color accent) {
    // The mattress is centred 0.05 under kTop and is 0.14 thick, so it ends at kTop + 0.02, and
    // the paper sheet at kTop + 0.035. That is 0.005 under kCouchLie.y, so a patient lies on the
    // paper without sinking in.
    constexpr float kTop = kCouchLie.y - 0.04f;
    // The legs end at the middle of the frame, which hides their tops.
    Model model = Castors({0.62f, 1.7f}, kTop - 0.16f);
    model.RoundBox({0.72f, 0.1f, 1.84f}, 0.04f, kSilver, {0, kTop - 0.16f, 0})
        .RoundBox({0.7f, 0.14f, 1.8f}, 0.07f, accent, {0, kTop - 0.05f, 0})
        // The head end rises a little, with a paper roll over it.
        .RoundBox({0.7f, 0.14f, 0.5f}, 0.07f, accent, {0, kTop + 0.06f, 0.72f}, {-14, 0, 0})
        .RoundBox({0.62f, 0.02f, 1.2f}, 0.01f, kWhite, {0, kTop + 0.025f, -0.1f})
        .Sides(10)
        .Cylinder(0.06f, 0.66f, kWhite, {0, kTop - 0.06f, -0.95f}, {0, 0, 90})
        .Shadow({0.84f, 1.96f});
    return model;
}

Model UltrasoundCart(Color accent) {
    // The legs are 0.22 high because the cabinet's underside is there: 0.47 less half of 0.5.
    Model model = Castors({0.42f, 0.36f}, 0.22f);
    // The screen's picture is a model of its own so that Unlit applies to it and not to the cart.
    // Its shapes are turned by -100 degrees, the -90 that stands them up and the casing's own -10,
    // and step towards -Z from 0.066 to 0.06 so that later ones show in front.
    model.RoundBox({0.5f, 0.5f, 0.44f}, 0.06f, kWhite, {0, 0.47f, 0})
        .RoundBox({0.52f, 0.06f, 0.46f}, 0.03f, accent, {0, 0.74f, 0})
        // A keyboard of coloured keys on the console.
        .Slab({0.36f, 0.03f, 0.16f}, 0.02f, kSlate, {0.04f, 0.78f, -0.12f})
        .Rect({0.08f, 0.06f}, kMint, {-0.06f, 0.796f, -0.12f})
        .Rect({0.08f, 0.06f}, kPink, {0.06f, 0.796f, -0.12f})
        .Rect({0.08f, 0.06f}, kYellow, {0.17f, 0.796f, -0.12f})
        // The screen on its neck, showing a scan.
        .Box({0.05f, 0.34f, 0.05f}, kSteel, {0.04f, 0.95f, 0.12f})
        .RoundBox({0.5f, 0.36f, 0.06f}, 0.03f, kSlate, {0.04f, 1.24f, 0.1f}, {-10, 0, 0})
        .Add(Model()
                 .Rect({0.42f, 0.28f}, kScreen, {0.04f, 1.24f, 0.066f}, {-100, 0, 0})
                 .Sides(12)
                 .Disc(0.1f, Lighter(kSky, 0.2f), {0.02f, 1.23f, 0.062f}, {-100, 0, 0})
                 .Disc(0.045f, kMint, {0.05f, 1.25f, 0.06f}, {-100, 0, 0})
                 .Rect({0.1f, 0.02f}, kYellow, {0.17f, 1.33f, 0.06f}, {-100, 0, 0})
                 .Unlit())
        // The probe's cradle on the side, and its cable.
        .Box({0.06f, 0.1f, 0.1f}, accent, {-0.28f, 0.86f, 0})
        .Tube({{-0.28f, 0.86f, 0.04f}, {-0.34f, 0.6f, 0.1f}, {-0.26f, 0.4f, 0.2f}}, 0.012f, kSlate)
        .RoundShadow(0.36f);
    return model;
}

Model UltrasoundProbe() {
    // The origin is near the middle of the probe, not on the floor, as it is a thing to be held:
    // the sky-blue tip points down below it.
    return Model()
        .Capsule(0.03f, 0.16f, kWhite, {0, 0.04f, 0})
        .RoundBox({0.07f, 0.03f, 0.05f}, 0.012f, kSky, {0, -0.04f, 0});
}

Model BrainScanner(Color accent) {
    constexpr Vec3 kRingAt{0, 1.0f, 0.95f};
    constexpr float kDepth = 0.62f;
    // The drum's front is at 0.95 - 0.31 = 0.64, and this plane lies 0.005 before it, at 0.635.
    // The bore is not a hole but dark discs on this plane, and the rings and the inner disc are
    // another 0.002 nearer, since shapes in one plane would flicker.
    constexpr Vec3 kFace = kRingAt - Vec3{0, 0, kDepth / 2 + 0.005f};
    Model model;
    // The gantry: a deep drum on its edge, round the dark bore that the table slides into, on a broad foot.
    model.RoundBox({1.5f, 0.5f, 0.7f}, 0.12f, kWhite, {0, 0.25f, kRingAt.z})
        .Sides(28)
        .RoundCylinder(0.82f, kDepth, 0.08f, kWhite, kRingAt, {90, 0, 0})
        .Add(Model()
                 .Sides(28)
                 .Disc(0.44f, kSlate, kFace, kStandUp)
                 .Disc(0.36f, kInk, kFace - Vec3{0, 0, 0.002f}, kStandUp)
                 .Ring(0.46f, 0.54f, accent, kFace - Vec3{0, 0, 0.002f}, kStandUp)
                 .Ring(0.7f, 0.74f, Lighter(accent, 0.4f), kFace - Vec3{0, 0, 0.002f}, kStandUp)
                 .Unlit())
        .Sides(0)
        // A small screen on the gantry's shoulder.
        .Slab({0.34f, 0.2f, 0.03f}, 0.04f, kScreen, kFace + Vec3{0.5f, 0.55f, -0.01f}, kStandUp)
        .Rect({0.24f, 0.05f}, kMint, kFace + Vec3{0.5f, 0.57f, -0.03f}, kStandUp)
        // The table's plinth, reaching out of the bore towards the camera.
        .RoundBox({0.5f, 0.5f, 1.7f}, 0.1f, kSilver, {0, 0.25f, -0.35f})
        .Shadow({1.6f, 2.9f}, {0, 0, -0.05f});
    return model;
}

Model ScanTable(Color accent) {
    // The pad ends at kTop + 0.03, just 0.01 under kScanTableLie.y.
    constexpr float kTop = kScanTableLie.y - 0.04f;
    // Kept apart from BrainScanner so that the table can slide while the gantry stays. The
    // headrest is at z 0.32, the end nearest the bore, so the patient goes in head first.
    return Model()
        .RoundBox({0.56f, 0.1f, 1.9f}, 0.05f, kWhite, {0, kTop - 0.07f, -0.45f})
        .RoundBox({0.52f, 0.08f, 1.8f}, 0.04f, accent, {0, kTop - 0.01f, -0.45f})
        .RoundBox({0.3f, 0.1f, 0.2f}, 0.05f, kWhite, {0, kTop + 0.04f, 0.32f});
}

Model TherapyCouch(Color accent) {
    // The chaise's flat top is exactly at kTop, 0.06 below the lying point, which leaves room for
    // the blanket and the pillow on it.
    constexpr float kTop = kCouchLie.y - 0.06f;
    Model model;
    // A chaise on turned wooden legs, its back curling up at the head end.
    for (const float z : {-0.75f, 0.75f})
        model.AddMirrored(Model().Sides(8).Cone(0.05f, 0.03f, kTop - 0.12f, kDarkWood, {0.3f, (kTop - 0.12f) / 2, z}));
    // The body reaches down to kTop - 0.2 while the legs rise to kTop - 0.12, so their upper ends
    // are buried in it. The lamp's table stands beside the head end, at x 0.68, and the shadow is
    // shifted to that side.
    model.RoundBox({0.76f, 0.2f, 1.8f}, 0.09f, accent, {0, kTop - 0.1f, 0})
        .RoundBox({0.72f, 0.5f, 0.24f}, 0.11f, accent, {0, kTop + 0.16f, 0.8f}, {-18, 0, 0})
        .Sides(14)
        .Cylinder(0.11f, 0.74f, Lighter(accent, 0.3f), {0, kTop + 0.45f, 0.86f}, {0, 0, 90})
        .Sides(0)
        .RoundBox({0.4f, 0.1f, 0.28f}, 0.05f, kCream, {0, kTop + 0.06f, 0.52f}, {-14, 0, 0})
        .RoundBox({0.5f, 0.04f, 0.6f}, 0.02f, Lighter(accent, 0.5f), {0, kTop + 0.01f, -0.5f})
        // A side table with a calm lamp.
        .Sides(10)
        .Cylinder(0.2f, 0.03f, kWood, {0.68f, 0.55f, 0.65f})
        .Cylinder(0.03f, 0.53f, kDarkWood, {0.68f, 0.27f, 0.65f})
        .Cylinder(0.13f, 0.03f, kDarkWood, {0.68f, 0.015f, 0.65f})
        .Cylinder(0.02f, 0.22f, kSteel, {0.68f, 0.68f, 0.65f})
        .Cone(0.14f, 0.08f, 0.16f, kCream, {0.68f, 0.84f, 0.65f})
        .Shadow({1.1f, 1.95f}, {0.1f, 0, 0});
    return model;
}

Model SleepStudyCouch(Color accent) {
    // The same frame height as in ExamCouch, but the mattress is 0.16 thick and ends at kTop +
    // 0.03, so no paper is needed to come within 0.01 of kCouchLie.y.
    constexpr float kTop = kCouchLie.y - 0.04f;
    Model model = Castors({0.62f, 1.6f}, kTop - 0.16f);
    model.RoundBox({0.74f, 0.1f, 1.86f}, 0.04f, kWood, {0, kTop - 0.16f, 0})
        .RoundBox({0.72f, 0.16f, 1.82f}, 0.08f, Lighter(accent, 0.35f), {0, kTop - 0.05f, 0})
        // A soft pillow with a moon, and the cap of sensors hanging over it from an arm.
        .RoundBox({0.56f, 0.14f, 0.32f}, 0.07f, kWhite, {0, kTop + 0.07f, 0.72f}, {-12, 0, 0})
        .Sides(14)
        .Disc(0.07f, kStar, {0, kTop + 0.15f, 0.66f}, {-12, 0, 0})
        .Sides(0)
        .Box({0.05f, 1.1f, 0.05f}, kSteel, {-0.48f, 0.55f, 0.95f})
        .Rod({-0.48f, 1.1f, 0.95f}, {-0.05f, 1.15f, 0.78f}, 0.02f, kSteel)
        .Dome({0.18f, 0.12f, 0.18f}, accent, {-0.02f, 1.05f, 0.76f})
        .Tube({{-0.02f, 1.05f, 0.76f}, {-0.3f, 0.98f, 0.86f}, {-0.46f, 0.85f, 0.95f}}, 0.012f, kSlate);
    // The monitor on its stand, turned to the camera, drawing waves of sleep.
    constexpr Vec3 kMonitorAt{0.72f, 1.15f, 0.6f};
    // The casing is 0.06 deep, so its front is 0.03 before its centre, and the picture goes 0.002
    // before that.
    constexpr Vec3 kFace = kMonitorAt - Vec3{0, 0, 0.032f};
    model.Sides(8)
        .Cylinder(0.16f, 0.03f, kSteel, {kMonitorAt.x, 0.015f, kMonitorAt.z})
        .Cylinder(0.025f, kMonitorAt.y - 0.2f, kSteel, {kMonitorAt.x, (kMonitorAt.y - 0.2f) / 2, kMonitorAt.z})
        .Sides(0)
        .RoundBox({0.44f, 0.32f, 0.06f}, 0.03f, kSlate, kMonitorAt);
    // Collected apart from the casing, because Unlit below is meant for the picture alone.
    Model screen = Model().Rect({0.38f, 0.26f}, kScreen, kFace, kToCamera);
    for (int wave = 0; wave < 5; ++wave) {
        // Five bars of 0.06 at steps of 0.07, from -0.14 to 0.14, leave gaps of 0.01 and stay
        // inside the 0.38 wide screen. Odd bars sit high in mint and even ones low in the accent,
        // which gives the zigzag: bar 1 is at x -0.07, y 0.05.
        const float x = -0.14f + 0.07f * static_cast<float>(wave);
        const float y = wave % 2 ? 0.05f : -0.03f;
        screen.Rect({0.06f, 0.025f}, wave % 2 ? kMint : Lighter(accent, 0.3f), kFace + Vec3{x, y, -0.002f}, kToCamera);
    }
    model.Add(screen.Unlit());
    return model.Shadow({1.2f, 1.9f}, {0.15f, 0, 0});
}

Model SleepBed(Color accent) {
    // Here kTop is the top of the mattress itself. The blanket rises to kTop + 0.02, level with
    // kSleepBedLie.y.
    constexpr float kTop = kSleepBedLie.y - 0.02f;
    constexpr Color kNight = Color::Hex(0x3F4C8C);
    Model model = Castors({0.86f, 1.8f}, kTop - 0.22f);
    // The moon on the headboard is a full disc partly covered by a second one in the colour of the
    // wood, shifted by 0.07 and 0.03 and 0.005 nearer the camera. What stays uncovered is the
    // crescent, so the second disc has to match the headboard's colour.
    model
        .RoundBox({1.0f, 0.14f, 1.96f}, 0.05f, kWood, {0, kTop - 0.24f, 0})
        // A tall headboard with a moon, a low footboard.
        .RoundBox({1.06f, 0.95f, 0.08f}, 0.08f, kWood, {0, 0.62f, 0.98f})
        .Sides(16)
        .Disc(0.18f, kStar, {-0.12f, 0.85f, 0.935f}, kToCamera)
        .Disc(0.15f, kWood, {-0.05f, 0.88f, 0.93f}, kToCamera)
        .Sides(0)
        .RoundBox({1.06f, 0.5f, 0.08f}, 0.08f, kWood, {0, 0.36f, -0.98f})
        // The bedding: a deep pillow and a night-blue blanket scattered with stars.
        .RoundBox({0.92f, 0.2f, 1.9f}, 0.08f, kWhite, {0, kTop - 0.1f, 0})
        .RoundBox({0.66f, 0.16f, 0.36f}, 0.08f, Lighter(accent, 0.55f), {0, kTop + 0.06f, 0.7f}, {-10, 0, 0})
        .RoundBox({0.98f, 0.12f, 1.3f}, 0.05f, kNight, {0, kTop - 0.04f, -0.3f})
        .RoundBox({0.99f, 0.13f, 0.16f}, 0.05f, Lighter(accent, 0.3f), {0, kTop - 0.035f, 0.36f});
    // Places on the blanket, with the height left at zero for the loop to add. They have to stay
    // within x 0.49 either way and between z -0.95 and 0.28, where the folded edge begins.
    const std::array<Vec3, 6> stars{{
        {-0.3f, 0, -0.1f},
        {0.25f, 0, -0.3f},
        {-0.1f, 0, -0.6f},
        {0.3f, 0, -0.8f},
        {-0.32f, 0, -0.75f},
        {0.05f, 0, -0.2f},
    }};
    // The blanket ends at kTop + 0.02, so the stars float 0.005 above it and do not flicker.
    for (const Vec3& star : stars) model.Sides(5).Disc(0.05f, kStar, star + Vec3{0, kTop + 0.025f, 0});
    // The night stand and its glowing lamp.
    model.Sides(0)
        .RoundBox({0.44f, 0.5f, 0.4f}, 0.05f, kWood, {0.8f, 0.25f, 0.7f})
        .Rect({0.3f, 0.04f}, kDarkWood, {0.8f, 0.36f, 0.495f}, kToCamera)
        .Add(Model().Sides(10).Sphere(0.12f, Lighter(kStar, 0.5f), {0.8f, 0.62f, 0.7f}).Unlit())
        .Shadow({1.5f, 2.04f}, {0.15f, 0, 0});
    return model;
}

Model TherapyArmchair(Color accent) {
    // The cushion ends at kSeatTop + 0.03, which is 0.01 under kArmchairSeat.y.
    constexpr float kSeatTop = kArmchairSeat.y - 0.04f;
    Model model;
    // The base starts at 0.06, exactly the height of the feet, and ends at kSeatTop - 0.02, inside
    // the cushion. The back is tilted by 8 degrees, away from the sitter.
    model.RoundBox({0.8f, kSeatTop - 0.08f, 0.74f}, 0.1f, accent, {0, (kSeatTop - 0.08f) / 2 + 0.06f, 0.02f})
        .RoundBox({0.56f, 0.14f, 0.6f}, 0.07f, Lighter(accent, 0.35f), {0, kSeatTop - 0.04f, -0.02f})
        .RoundBox({0.8f, 0.66f, 0.18f}, 0.09f, accent, {0, kSeatTop + 0.26f, 0.3f}, {8, 0, 0})
        .AddMirrored(Model().RoundBox({0.14f, 0.3f, 0.7f}, 0.07f, accent, {0.36f, kSeatTop + 0.06f, 0.02f}))
        .Sides(6);
    for (const float z : {-0.28f, 0.28f})
        model.AddMirrored(Model().Sides(6).Cylinder(0.03f, 0.06f, kDarkWood, {0.32f, 0.03f, z}));
    return model.Shadow({0.84f, 0.8f});
}

Model RecordPlayer(Color accent) {
    Model model;
    // The cabinet's deck ends at 0.76. The record is not part of this model but comes from
    // Platter, so that it can turn under the tone arm, which stays still.
    model.RoundBox({0.7f, 0.7f, 0.5f}, 0.05f, kWood, {0, 0.35f, 0})
        .Rect({0.56f, 0.04f}, kDarkWood, {0, 0.45f, -0.252f}, kToCamera)
        .Sides(10)
        .Sphere(0.025f, kGold, {0, 0.3f, -0.26f})
        .Sides(0)
        .Slab({0.62f, 0.06f, 0.44f}, 0.04f, kDarkWood, {0, 0.73f, 0})
        // The tone arm, reaching in from the back right, and a volume knob.
        .Sides(8)
        .Cylinder(0.03f, 0.06f, kSilver, {0.23f, 0.79f, 0.14f})
        .Rod({0.23f, 0.82f, 0.14f}, {0.06f, 0.83f, -0.04f}, 0.012f, kSilver)
        .Box({0.04f, 0.02f, 0.05f}, kInk, {0.06f, 0.825f, -0.05f})
        .Cylinder(0.03f, 0.03f, accent, {0.24f, 0.775f, -0.15f});
    // A speaker either side, their cones to the camera.
    model.AddMirrored(Model()
                          .RoundBox({0.3f, 0.86f, 0.3f}, 0.05f, kWood, {0.55f, 0.43f, 0.05f})
                          .Sides(14)
                          .Disc(0.1f, kInk, {0.55f, 0.58f, -0.102f}, kToCamera)
                          .Disc(0.04f, kSlate, {0.55f, 0.58f, -0.104f}, kToCamera)
                          .Disc(0.07f, kInk, {0.55f, 0.26f, -0.102f}, kToCamera)
                          .Ring(0.1f, 0.12f, accent, {0.55f, 0.58f, -0.103f}, kToCamera));
    return model.Shadow({1.16f, 0.56f});
}

Model Platter() {
    // The layers rise by 0.001 or 0.002 from the disc's top at 0.02, each in front of the last
    // when seen from above. The white mark is the one part off centre, so it is what makes a turn
    // visible.
    return Model()
        .Sides(20)
        .Cylinder(0.17f, 0.02f, kSlate, {0, 0.01f, 0})
        .Disc(0.16f, kInk, {0, 0.022f, 0})
        .Ring(0.09f, 0.1f, kSlate, {0, 0.024f, 0})
        .Sides(10)
        .Disc(0.05f, kStar, {0, 0.025f, 0})
        .Box({0.02f, 0.005f, 0.04f}, kWhite, {0, 0.028f, 0.03f});
}

Model Easel() {
    constexpr Color kFrame = kWood;
    // The board is left out, and only its holders are here: the ledge and the clip are measured
    // from kEaselBoardAt, 0.33 below and 0.34 above it, to suit a picture 0.7 high.
    Model model;
    // Three legs, the back one raking away, and a ledge for the board.
    model.Sides(6)
        .Rod({-0.3f, 0, -0.12f}, {-0.04f, 1.62f, 0.06f}, 0.025f, kFrame)
        .Rod({0.3f, 0, -0.12f}, {0.04f, 1.62f, 0.06f}, 0.025f, kFrame)
        .Rod({0, 0, 0.42f}, {0, 1.5f, 0.08f}, 0.022f, kDarkWood)
        .Box({0.7f, 0.04f, 0.08f}, kDarkWood, {0, kEaselBoardAt.y - 0.33f, kEaselBoardAt.z - 0.03f})
        .Box({0.12f, 0.04f, 0.06f}, kDarkWood, {0, kEaselBoardAt.y + 0.34f, kEaselBoardAt.z + 0.03f});
    // A stool beside it for the paints.
    model.Sides(10).Cylinder(0.18f, 0.04f, kWood, kPaintStoolAt + Vec3{0, 0.5f, 0}).Sides(6);
    for (int leg = 0; leg < 3; ++leg) {
        // The feet stand 120 degrees apart on a circle of 0.15, the first towards +Z, and all
        // three legs meet at 0.48, the underside of the seat.
        const float angle = static_cast<float>(leg) * 2 * kPi / 3;
        const Vec3 foot = kPaintStoolAt + Vec3{0.15f * std::sin(angle), 0, 0.15f * std::cos(angle)};
        model.Rod(foot, kPaintStoolAt + Vec3{0, 0.48f, 0}, 0.02f, kDarkWood);
    }
    return model.Shadow({0.76f, 0.66f}, {0.12f, 0, 0});
}

Model Palette() {
    // The board ends at 0.0155, and the dabs of paint lie just above it at 0.017.
    return Model()
        .Sides(14)
        .Cylinder(0.16f, 0.015f, kWood, {0, 0.008f, 0}, {0, 0, 0})
        .Sides(8)
        .Disc(0.035f, kRed, {-0.07f, 0.017f, 0.06f})
        .Disc(0.035f, kYellow, {0.02f, 0.017f, 0.09f})
        .Disc(0.035f, kBlue, {0.09f, 0.017f, 0.03f})
        .Disc(0.035f, kGreen, {0.08f, 0.017f, -0.06f})
        .Disc(0.03f, kWhite, {-0.03f, 0.017f, -0.08f});
}

// Stages add up: each one keeps what the earlier ones drew. Anything below 1 gives the bare
// beginning, and anything from 2 on gives the finished picture.
Model Picture(int drawing, int stage) {
    // Drawn on the board's face, towards -Z, in layers that the later stages add to.
    constexpr float kFace = -0.012f;
    // Each layer is 0.002 nearer the camera, so layer 3 is at -0.018. Overlapping shapes of
    // different colours need different layers, while those of one colour, like the two clouds, can
    // share one.
    const auto at = [](float x, float y, float layer) { return Vec3{x, y, kFace - 0.002f * layer}; };
    Model model;
    model.Rect({0.56f, 0.7f}, Lighter(kSky, 0.5f), at(0, 0, 0), kToCamera);
    // The remainder lets a running count go on past the last drawing and start over. A negative
    // remainder matches no numbered case and ends in the default.
    switch (drawing % kDrawings) {
        case 0:  // Hills under the sun.
            model.Rect({0.56f, 0.22f}, kLawn, at(0, -0.24f, 1), kToCamera);
            if (stage >= 1) model.Sides(16).Disc(0.1f, kStar, at(0.14f, 0.2f, 1), kToCamera);
            if (stage >= 2) {
                model.Sides(14).Disc(0.14f, kLeaf, at(-0.16f, -0.14f, 2), kToCamera);
                // One layer before the crown, so that the trunk is seen running up into it.
                model.Rect({0.04f, 0.12f}, kDarkWood, at(-0.16f, -0.26f, 3), kToCamera);
                model.Sides(8).Disc(0.05f, kWhite, at(-0.1f, 0.22f, 2), kToCamera);
                model.Disc(0.04f, kWhite, at(-0.04f, 0.24f, 2), kToCamera);
            }
            break;
        case 1:  // A flower in a pot.
            model.Rect({0.2f, 0.14f}, kTicket, at(0, -0.26f, 1), kToCamera);
            model.Rect({0.03f, 0.3f}, kLeaf, at(0, -0.05f, 1), kToCamera);
            if (stage >= 1) {
                for (int petal = 0; petal < 6; ++petal) {
                    // Six petals sit 0.08 from the flower's centre at height 0.14, the first at x
                    // 0.08 and the next 60 degrees on. With a radius of 0.06 neighbours overlap
                    // and close the ring.
                    const float angle = static_cast<float>(petal) * kPi / 3;
                    model.Sides(10).Disc(0.06f, kPink, at(0.08f * std::cos(angle), 0.14f + 0.08f * std::sin(angle), 2),
                                         kToCamera);
                }
            }
            if (stage >= 2) {
                // On layer 3, to cover the place where the petals meet.
                model.Sides(12).Disc(0.05f, kYellow, at(0, 0.14f, 3), kToCamera);
                model.Sides(8).Disc(0.04f, kLeaf, at(0.05f, -0.08f, 2), kToCamera);
            }
            break;
        default:  // A house with a red roof.
            model.Rect({0.56f, 0.12f}, kLawn, at(0, -0.29f, 1), kToCamera);
            model.Rect({0.28f, 0.22f}, kCream, at(0, -0.13f, 1), kToCamera);
            // The roof's base is at -0.02, the top of the wall, and at 0.36 wide against 0.28 it
            // hangs over by 0.04 on each side.
            if (stage >= 1) model.Polygon({{-0.18f, 0}, {0.18f, 0}, {0, 0.16f}}, kRed, at(0, -0.02f, 2), kToCamera);
            if (stage >= 2) {
                model.Rect({0.07f, 0.11f}, kDarkWood, at(0, -0.18f, 2), kToCamera);
                model.Rect({0.06f, 0.06f}, kSky, at(-0.09f, -0.1f, 2), kToCamera);
                model.Rect({0.06f, 0.06f}, kSky, at(0.09f, -0.1f, 2), kToCamera);
                model.Sides(16).Disc(0.07f, kStar, at(0.18f, 0.24f, 1), kToCamera);
            }
            break;
    }
    return model;
}

Model CafeTable(Color accent) {
    Model model;
    // The table on its foot.
    model.Sides(20)
        .Cylinder(0.42f, 0.04f, kWhite, {0, kCafeTableTop - 0.02f, 0})
        .Torus(0.42f, 0.03f, accent, {0, kCafeTableTop - 0.03f, 0})
        .Sides(8)
        .Cylinder(0.04f, kCafeTableTop - 0.06f, kSteel, {0, (kCafeTableTop - 0.06f) / 2 + 0.02f, 0})
        .Sides(14)
        .Cylinder(0.24f, 0.03f, kSteel, {0, 0.015f, 0});
    // A bistro chair for the guest, its back to the camera.
    constexpr float kSeatTop = kCafeSeat.y - 0.04f;
    // Only x and z are taken from the seat, so that the chair's parts are measured up from the
    // floor.
    const Vec3 chair{kCafeSeat.x, 0, kCafeSeat.z};
    model.Sides(14).Cylinder(0.22f, 0.06f, accent, chair + Vec3{0, kSeatTop - 0.03f, 0}).Sides(6);
    for (int leg = 0; leg < 4; ++leg) {
        // The half step turns the legs to 45, 135, 225 and 315 degrees, the corners of the chair.
        // They lean outwards, from 0.12 under the seat to 0.18 on the floor.
        const float angle = (static_cast<float>(leg) + 0.5f) * kPi / 2;
        const Vec3 foot = chair + Vec3{0.18f * std::sin(angle), 0, 0.18f * std::cos(angle)};
        model.Rod(foot, chair + Vec3{0.12f * std::sin(angle), kSeatTop - 0.06f, 0.12f * std::cos(angle)}, 0.018f,
                  kSteel);
    }
    model.Sides(10)
        .Torus(0.2f, 0.03f, accent, chair + Vec3{0, kSeatTop + 0.32f, -0.16f}, {80, 0, 0})
        .Rod(chair + Vec3{-0.16f, kSeatTop, -0.18f}, chair + Vec3{-0.16f, kSeatTop + 0.3f, -0.2f}, 0.018f, kSteel)
        .Rod(chair + Vec3{0.16f, kSeatTop, -0.18f}, chair + Vec3{0.16f, kSeatTop + 0.3f, -0.2f}, 0.018f, kSteel);
    // Two shadows, a round one under the table and a square one under the chair, since the chair
    // stands away from the table's origin.
    return model.RoundShadow(0.5f).Shadow({0.5f, 0.5f}, chair);
}

}  // namespace velmora::content::models
