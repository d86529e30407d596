/*
 * Assembles the static furniture and devices of the treatment rooms from primitive shapes, each
 * function chaining them onto a Model that it returns by value, with no state kept between calls.
 * Heights and attachment points that must agree with other code are derived from the header's
 * constants, so a patient, a screen trace or a drip placed by those constants still meets the
 * model when they change. Pieces that move or appear on their own have their own functions, built
 * about a pivot or in the frame of the furniture they belong to. Flat details sit a few
 * thousandths in front of the surface behind them, because coplanar faces would flicker.
 */
#include "content/models/Rooms2.h"
#include "content/kit/Palette.h"

#include <cmath>

namespace velmora::content::models {
namespace {

using namespace palette;

constexpr Color kLead = Color::Hex(0x6F7F93);
constexpr Color kBone = Color::Hex(0xF4F1E6);
constexpr Color kSurgeryGreen = Color::Hex(0x52B788);
constexpr Color kPlaster = Color::Hex(0xF2EEE4);
constexpr Color kRubber = Color::Hex(0x3C4657);

/// Four castors under a frame of that size.
Model Castors(Vec2 frame) {
    // Each wheel has radius 0.05 and its centre at y = 0.05, so it just touches the floor. The
    // loop covers the two ends and the mirroring the two sides: a frame of {0.88, 1.76} puts
    // wheels at x = ±0.44 and z = ±0.88.
    Model wheels;
    for (const float z : {-frame.y / 2, frame.y / 2})
        wheels.AddMirrored(Model().Sides(6).Cylinder(0.05f, 0.04f, kInk, {frame.x / 2, 0.05f, z}, kToRight));
    return wheels;
}

/// A bedside monitor on a pole, its screen towards the camera; its pulse is traced live while a patient is treated.
Model MonitorPole(Vec3 at) {
    // The pole ends at y = 1.2, inside the case, which spans 1.16 to 1.48. The case's front is at
    // z = -0.06 and the screen at -0.062, taken from the shared constant so that whatever is drawn
    // at that offset lands on the screen.
    return Model()
        .Sides(6)
        .Cylinder(0.16f, 0.04f, kSteel, at + Vec3{0, 0.02f, 0})
        .Cylinder(0.025f, 1.2f, kSteel, at + Vec3{0, 0.6f, 0})
        .RoundBox({0.42f, 0.32f, 0.12f}, 0.04f, kSlate, at + Vec3{0, 1.32f, 0})
        .Rect({0.34f, 0.22f}, kScreen, at + kMonitorScreenFromPole, kToCamera)
        .Unlit();
}

}  // namespace

Model XrayStand(Color accent) {
    // Everything on the wall is layered towards the camera: the wall's face is at z = -0.08, the
    // lit panel at -0.082, and the sign's disc, hub and blades at -0.083, -0.085 and -0.086. Keep
    // that order when moving one of them, or a nearer layer hides it. The boom ends at z = -0.56,
    // level with the head's hinge at -0.55, and the desk's screen lies 0.03 behind
    // `kXrayPictureAt` to leave room for the separate picture.
    Model model;
    // The detector wall behind the patient, with its frame in the accent and a lit outline of a body.
    model.RoundBox({1.1f, 2.0f, 0.16f}, 0.06f, kLead, {0, 1.0f, 0})
        .RoundBox({1.2f, 0.12f, 0.22f}, 0.05f, accent, {0, 2.02f, 0})
        .RoundBox({1.2f, 0.1f, 0.22f}, 0.05f, accent, {0, 0.05f, 0})
        .RoundRect({0.8f, 1.5f}, 0.1f, Lighter(kGlass, 0.3f), {0, 1.05f, -0.082f}, kToCamera)
        .Slab({0.9f, 0.02f, 0.9f}, 0.08f, Lighter(accent, 0.5f), {0, 0.01f, kXrayPatientAt.z});
    // The column and the boom that holds the tube head.
    model.RoundBox({0.2f, 2.3f, 0.2f}, 0.06f, kSilver, {0.75f, 1.15f, 0.05f})
        .RoundBox({0.14f, 0.14f, 0.62f}, 0.05f, kSilver, {0.75f, 2.2f, -0.25f})
        .Box({0.22f, 0.06f, 0.22f}, accent, {0.75f, 2.3f, 0.05f});
    // The desk with its keyboard; the screen's picture is apart.
    model.RoundBox({0.8f, 0.72f, 0.55f}, 0.05f, kWhite, {-1.05f, 0.36f, 0.05f})
        .RoundBox({0.84f, 0.05f, 0.6f}, 0.03f, accent, {-1.05f, 0.745f, 0.05f})
        .Slab({0.4f, 0.02f, 0.14f}, 0.02f, kInk, {-1.05f, 0.78f, -0.1f})
        .Box({0.06f, 0.3f, 0.06f}, kSteel, {-1.05f, 0.92f, 0.02f})
        .RoundBox({0.66f, 0.46f, 0.06f}, 0.03f, kSlate, {-1.05f, 1.12f, -0.02f})
        .Rect({0.58f, 0.38f}, kScreen, kXrayPictureAt + Vec3{0, 0, 0.03f}, kToCamera)
        // A radiation sign on the wall stand.
        .Disc(0.11f, kYellow, {0.38f, 1.78f, -0.083f}, kToCamera)
        .Disc(0.03f, kInk, {0.38f, 1.78f, -0.085f}, kToCamera);
    // Three blades at 0, 120 and 240 degrees. Each runs from 0.035 to 0.09 out from the centre, so
    // it clears the hub of radius 0.03 and stays within the yellow disc of radius 0.11.
    for (int blade = 0; blade < 3; ++blade) {
        const float angle = 120.0f * static_cast<float>(blade);
        model.Polygon({{0.035f, 0}, {0.09f, -0.035f}, {0.09f, 0.035f}}, kInk, {0.38f, 1.78f, -0.086f}, {-90, 0, angle});
    }
    // The desk reaches further left than the column does right, so the shadow is moved by -0.15
    // and spans x = -1.6 to 1.3.
    return model.Shadow(kXrayStandFootprint, {-0.15f, 0, 0});
}

// The shapes are stacked downwards without gaps: the hinge block to y = -0.07, the housing to
// -0.33, the cone to -0.45. The lens disc lies 0.001 below that and is turned by 180 degrees to
// face down. Moving the origin would change the point the head swings about.
Model XrayHead() {
    // Hangs from its hinge at the boom's end, the lens towards the patient's chest.
    return Model()
        .Sides(10)
        .RoundCylinder(0.18f, 0.26f, 0.05f, kWhite, {0, -0.2f, 0})
        .Cone(0.14f, 0.2f, 0.12f, kLead, {0, -0.39f, 0})
        .Disc(0.14f, Lighter(kYellow, 0.3f), {0, -0.451f, 0}, {180, 0, 0})
        .Box({0.06f, 0.08f, 0.06f}, kSteel, {0, -0.03f, 0});
}

Model XrayPicture() {
    // The bones glow white on the dark film: skull, spine, ribs and limbs.
    Model picture;
    picture.Rect({0.56f, 0.36f}, Color::Hex(0x10283A), {}, kToCamera)
        .Sides(10)
        .Disc(0.045f, kBone, {0, 0.11f, -0.002f}, kToCamera)
        .Rect({0.014f, 0.17f}, kBone, {0, -0.02f, -0.002f}, kToCamera);
    // Ribs at y = 0.04, 0.01, -0.02 and -0.05, all crossing the spine, which runs from 0.065 down
    // to -0.105. They lie 0.001 in front of it, so the crossings do not flicker.
    for (int rib = 0; rib < 4; ++rib) {
        const float y = 0.04f - 0.03f * static_cast<float>(rib);
        picture.Rect({0.13f, 0.012f}, kBone, {0, y, -0.003f}, kToCamera);
    }
    picture.Rect({0.1f, 0.02f}, kBone, {0, -0.11f, -0.003f}, kToCamera);
    // Multiplying both the offset and the tilt by `side` makes the two arms lean symmetrically; a
    // fixed tilt would slant them both the same way.
    for (const float side : {-1.0f, 1.0f}) {
        picture.Rect({0.012f, 0.12f}, kBone, {side * 0.09f, 0.0f, -0.003f}, {-90, 0, side * 20})
            .Rect({0.014f, 0.1f}, kBone, {side * 0.035f, -0.16f, -0.003f}, kToCamera);
    }
    return picture.Unlit();
}

// Built standing on y = 0 and facing -Z, so it can take the patient's place at the same point
// without a further offset. The skull's top is at 1.58.
Model Skeleton() {
    Model bones;
    // A big round skull like the characters' heads, with dark eyes and a grin.
    bones.Sides(12)
        .Sphere(0.3f, kBone, {0, 1.28f, 0})
        .Ellipsoid({0.07f, 0.09f, 0.03f}, kInk, {-0.11f, 1.3f, -0.27f})
        .Ellipsoid({0.07f, 0.09f, 0.03f}, kInk, {0.11f, 1.3f, -0.27f})
        .Box({0.16f, 0.03f, 0.02f}, kInk, {0, 1.13f, -0.27f})
        .Sides(8)
        .Capsule(0.035f, 0.5f, kBone, {0, 0.78f, 0});
    // The rib cage narrows downwards: rings at y = 0.92, 0.83 and 0.74 with radii of 0.15, 0.135
    // and 0.12.
    for (int rib = 0; rib < 3; ++rib) {
        const float y = 0.92f - 0.09f * static_cast<float>(rib);
        bones.Torus(0.15f - 0.015f * static_cast<float>(rib), 0.02f, kBone, {0, y, 0});
    }
    bones.Ellipsoid({0.17f, 0.07f, 0.1f}, kBone, {0, 0.52f, 0});
    // The arm's tilt and the hand's position belong together. Half the arm's length of 0.5, turned
    // by 12 degrees, moves its lower end out by 0.05 and down by 0.24, from (0.24, 0.72) to about
    // (0.29, 0.47), which is where the hand is put. Change one and the hand comes off the wrist.
    for (const float side : {-1.0f, 1.0f}) {
        bones.Capsule(0.03f, 0.5f, kBone, {side * 0.24f, 0.72f, 0}, {0, 0, side * 12})
            .Sphere(0.045f, kBone, {side * 0.29f, 0.47f, 0})
            .Capsule(0.035f, 0.52f, kBone, {side * 0.1f, 0.25f, 0})
            .Ellipsoid({0.05f, 0.025f, 0.08f}, kBone, {side * 0.1f, 0.02f, -0.03f});
    }
    return bones.Unlit();
}

Model OperatingTable(Color accent) {
    // This is the middle of the green sheet, not its surface: with a lying height of 0.95 it is
    // 0.85, and the sheet spans 0.81 to 0.89. The patient's point is thus 0.06 above the cloth.
    // The pedestal's height also follows from it, running from the foot at 0.08 up to 0.73, just
    // inside the table top.
    constexpr float kTop = kOperatingLie.y - 0.1f;
    Model model;
    // A pedestal on a wide foot, the table top under a green sheet, the head rest at +Z.
    model.RoundBox({0.8f, 0.08f, 1.2f}, 0.04f, kSteel, {0, 0.04f, 0})
        .RoundBox({0.3f, kTop - 0.2f, 0.4f}, 0.06f, kSilver, {0, (kTop - 0.2f) / 2 + 0.08f, 0})
        .RoundBox({0.8f, 0.12f, 2.0f}, 0.04f, kSilver, {0, kTop - 0.08f, 0})
        .RoundBox({0.74f, 0.08f, 1.94f}, 0.04f, kSurgeryGreen, {0, kTop, 0})
        .RoundBox({0.4f, 0.08f, 0.28f}, 0.04f, Lighter(kSurgeryGreen, 0.3f), {0, kTop + 0.07f, 0.82f})
        // The arm boards.
        .AddMirrored(Model().RoundBox({0.4f, 0.05f, 0.16f}, 0.03f, kSurgeryGreen, {0.52f, kTop, 0.3f}));
    // The lamp over the table: a boom from a column at the back, and a big round head with its bulbs.
    model.RoundBox({0.18f, 2.6f, 0.18f}, 0.06f, kWhite, {-0.85f, 1.3f, 1.05f})
        .Rod({-0.85f, 2.55f, 1.05f}, {0, 2.45f, 0.35f}, 0.05f, kWhite)
        .Sides(14)
        .Dome({0.5f, 0.18f, 0.5f}, kWhite, {0, 2.3f, 0.3f})
        .Torus(0.5f, 0.05f, kSilver, {0, 2.3f, 0.3f})
        .Disc(0.44f, Lighter(kYellow, 0.6f), {0, 2.29f, 0.3f}, {180, 0, 0})
        .Sides(8);
    // Six bulbs, 60 degrees apart, on a circle of radius 0.26 about the lamp's centre at (0, 0.3);
    // bulb 1, for example, is at x = 0.13, z = 0.525. They hang 0.005 below the glowing disc,
    // since the lamp is seen from underneath.
    for (int bulb = 0; bulb < 6; ++bulb) {
        const float angle = static_cast<float>(bulb) * kPi / 3;
        model.Disc(0.07f, kWhite, {0.26f * std::cos(angle), 2.285f, 0.3f + 0.26f * std::sin(angle)}, {180, 0, 0});
    }
    model.Unlit();
    // Placed by the header's constant, so that the screen can be found from outside as the pole's
    // foot plus `kMonitorScreenFromPole`: (0.85, 1.33, 0.638).
    model.Add(MonitorPole(kOperatingMonitorAt))
        .Box({0.06f, 0.06f, 0.3f}, accent, {0.85f, 0.04f, 0.7f})
        .Shadow(kOperatingTableFootprint);
    return model;
}

Model SurgeryTrolley(Color accent) {
    // The castors' frame of 0.54 by 0.34 repeats the legs' positions at x = ±0.27 and z = ±0.17,
    // so change both together. The cloth's top is at y = 0.94: the bowl's profile starts there,
    // and the instruments are centred at 0.95 to lie on it.
    Model model;
    // A steel trolley on castors with a green cloth, the instruments laid out on it and a bowl.
    model.RoundBox({0.6f, 0.04f, 0.42f}, 0.02f, kSilver, {0, 0.9f, 0})
        .RoundBox({0.56f, 0.02f, 0.38f}, 0.02f, kSurgeryGreen, {0, 0.93f, 0})
        .RoundBox({0.56f, 0.03f, 0.38f}, 0.02f, kSteel, {0, 0.35f, 0})
        .AddMirrored(Model()
                         .Box({0.03f, 0.84f, 0.03f}, kSteel, {0.27f, 0.5f, 0.17f})
                         .Box({0.03f, 0.84f, 0.03f}, kSteel, {0.27f, 0.5f, -0.17f}))
        .Add(Castors({0.54f, 0.34f}))
        .Box({0.2f, 0.015f, 0.02f}, kSilver, {-0.12f, 0.95f, -0.08f}, {0, 15, 0})
        .Box({0.18f, 0.015f, 0.02f}, kSilver, {-0.1f, 0.95f, 0.02f}, {0, -10, 0})
        .Sides(6)
        .Torus(0.025f, 0.008f, kSilver, {-0.2f, 0.95f, 0.1f})
        .Torus(0.025f, 0.008f, kSilver, {-0.15f, 0.95f, 0.12f})
        .Sides(10)
        .Lathe({{0.05f, 0}, {0.11f, 0.06f}, {0.12f, 0.07f}}, kSilver, {0.14f, 0.94f, 0})
        .Box({0.1f, 0.06f, 0.02f}, accent, {0, 0.6f, -0.2f})
        .Cross(0.06f, kWhite, {0, 0.6f, -0.212f}, kToCamera)
        .Shadow({0.62f, 0.46f});
    return model;
}

Model SurgeryCover(bool hard) {
    // Not the same value as the table's `kTop`: this one is 0.05 higher, at 0.9. Both derive from
    // `kOperatingLie`, so the cover follows the table, and it is built in the table's frame, to be
    // placed at the table's origin. The sheet runs from z = -0.85 to 0.25, which leaves the head
    // end free, and the upright piece closes it at the feet.
    constexpr float kTop = kOperatingLie.y - 0.1f + 0.05f;
    Model cover;
    cover.RoundBox({0.8f, 0.06f, 1.1f}, 0.03f, kSurgeryGreen, {0, kTop + 0.12f, -0.3f})
        .RoundBox({0.8f, 0.18f, 0.04f}, 0.02f, kSurgeryGreen, {0, kTop + 0.03f, -0.85f});
    // The sheet's upper face is at `kTop` + 0.15, so the stripe lies 0.002 above it.
    if (hard) cover.Rect({0.78f, 0.08f}, kEmergency, {0, kTop + 0.152f, -0.2f});
    return cover;
}

Model RecoveryBed(Color accent) {
    // Here the constant is the mattress's upper face: the mattress is 0.18 thick and centred 0.09
    // below it. The blanket, raised head and rails are offset from it and move along when it
    // changes, but the head and foot boards have heights of their own. The drip stand's crossbar
    // is drawn 0.04 above the two `kDripHooks`, while its pole has literal coordinates between
    // them, so moving the hooks means moving the pole by hand.
    constexpr float kMattress = 0.62f;
    Model model;
    model.RoundBox({1.0f, 0.12f, 1.96f}, 0.04f, kSilver, {0, kMattress - 0.22f, 0})
        .RoundBox({0.92f, 0.18f, 1.9f}, 0.07f, kWhite, {0, kMattress - 0.09f, 0})
        // The head raised, under the accent blanket.
        .RoundBox({0.9f, 0.16f, 0.7f}, 0.07f, kWhite, {0, kMattress + 0.12f, 0.62f}, {-25, 0, 0})
        .RoundBox({0.96f, 0.12f, 1.2f}, 0.05f, accent, {0, kMattress + 0.02f, -0.35f})
        .RoundBox({1.04f, 0.95f, 0.08f}, 0.06f, kWhite, {0, 0.62f, 0.98f})
        .Rect({0.8f, 0.18f}, Lighter(accent, 0.3f), {0, 0.92f, 0.936f}, kToCamera)
        .RoundBox({1.04f, 0.6f, 0.08f}, 0.06f, kWhite, {0, 0.4f, -0.98f});
    // Side rails.
    model.AddMirrored(Model()
                          .Rod({0.5f, kMattress + 0.18f, -0.45f}, {0.5f, kMattress + 0.18f, 0.6f}, 0.025f, kSteel)
                          .Rod({0.5f, kMattress - 0.1f, -0.45f}, {0.5f, kMattress + 0.18f, -0.45f}, 0.02f, kSteel)
                          .Rod({0.5f, kMattress - 0.1f, 0.6f}, {0.5f, kMattress + 0.18f, 0.6f}, 0.02f, kSteel));
    // Puts the wheels at x = ±0.44 and z = ±0.88, inside the 1.0 by 1.96 frame.
    model.Add(Castors({0.88f, 1.76f}));
    // The drip stand at the bed's right with its two hooks.
    model.Sides(5)
        .Cone(0.22f, 0.03f, 0.1f, kSteel, {0.72f, 0.05f, 0.38f})
        .Cylinder(0.022f, 1.6f, kSteel, {0.72f, 0.8f, 0.38f})
        .Rod(kDripHooks[0] + Vec3{0, 0.04f, 0}, kDripHooks[1] + Vec3{0, 0.04f, 0}, 0.018f, kSteel)
        .Add(MonitorPole(kRecoveryMonitorAt))
        .Shadow(kRecoveryBedFootprint);
    return model;
}

// Everything hangs below the origin: the bag from y = -0.05 to -0.29, and the tube from there to
// -0.79. On a hook at 1.55 the tube therefore ends at 0.76. Both colours are translucent.
Model DripBag() {
    return Model()
        .Sides(10)
        .RoundBox({0.16f, 0.24f, 0.07f}, 0.05f, Color::Hex(0xF6D65A).WithAlpha(0.85f), {0, -0.17f, 0})
        .Cylinder(0.008f, 0.5f, kWhite.WithAlpha(0.7f), {0, -0.54f, 0});
}

Model PlasterBed(Color accent) {
    // The mattress's upper face again. The accent blanket covers z = -0.5 to 0.5, which keeps the
    // foot end clear for the leg in the sling at z = -0.72. The two cords end on what they carry,
    // the sling at y = 0.92 and the weight's top at 1.25, so a cord's end must move with its load.
    constexpr float kMattress = 0.6f;
    Model model;
    model.RoundBox({1.0f, 0.12f, 1.96f}, 0.04f, kSilver, {0, kMattress - 0.22f, 0})
        .RoundBox({0.92f, 0.18f, 1.9f}, 0.07f, kWhite, {0, kMattress - 0.09f, 0})
        .RoundBox({0.62f, 0.13f, 0.34f}, 0.06f, kWhite, {0, kMattress + 0.06f, 0.72f}, {-10, 0, 0})
        .RoundBox({0.98f, 0.12f, 1.0f}, 0.05f, accent, {0, kMattress - 0.02f, 0.0f})
        .RoundBox({1.04f, 0.9f, 0.08f}, 0.06f, kWhite, {0, 0.6f, 0.98f})
        .RoundBox({1.04f, 0.55f, 0.08f}, 0.06f, kWhite, {0, 0.38f, -0.98f})
        .Add(Castors({0.88f, 1.76f}));
    // The traction frame at the foot of the bed, its sling holding the leg up, and the weight over the end.
    model.AddMirrored(Model().Rod({0.5f, 0.6f, -0.95f}, {0.5f, 1.6f, -0.95f}, 0.03f, kSteel))
        .Rod({-0.5f, 1.6f, -0.95f}, {0.5f, 1.6f, -0.95f}, 0.03f, kSteel)
        .Rod({0.05f, 1.58f, -0.95f}, {0.05f, 0.92f, -0.72f}, 0.008f, kWhite)
        .RoundBox({0.26f, 0.05f, 0.16f}, 0.02f, accent, {0.05f, 0.9f, -0.72f})
        .Rod({-0.25f, 1.58f, -0.95f}, {-0.25f, 1.25f, -1.05f}, 0.008f, kWhite)
        .Sides(8)
        .Cylinder(0.06f, 0.12f, kSlate, {-0.25f, 1.19f, -1.05f})
        .Shadow(kPlasterBedFootprint);
    return model;
}

// The cast lies along Z with its origin on its axis, so it must be raised by its radius of 0.09 to
// rest on a surface. The cut is a dark strip half sunk into the top, 0.01 longer than the cylinder
// at either end so that it shows there too.
Model OpenCast() {
    return Model()
        .Sides(10)
        .Cylinder(0.09f, 0.34f, kPlaster, {}, kToForward)
        .Box({0.03f, 0.02f, 0.36f}, Darker(kPlaster, 0.3f), {0, 0.09f, 0});
}

Model WallBars(Color accent) {
    Model model;
    model.AddMirrored(Model().RoundBox({0.1f, 2.3f, 0.12f}, 0.04f, kWood, {0.55f, 1.15f, 0.1f}));
    // Nine rungs from y = 0.2 to 2.12, below the posts' top at 2.3. Rungs 2, 5 and 8 take the
    // accent. Their ends at x = ±0.52 sink 0.02 into the posts, whose inner faces are at ±0.5.
    for (int rung = 0; rung < 9; ++rung) {
        const float y = 0.2f + 0.24f * static_cast<float>(rung);
        model.Rod({-0.52f, y, 0.1f}, {0.52f, y, 0.1f}, 0.025f, rung % 3 == 2 ? accent : kWood);
    }
    return model.Slab({1.2f, 0.02f, 0.4f}, 0.1f, Lighter(accent, 0.4f), {0, 0.01f, -0.2f}).Shadow(kWallBarsFootprint);
}

Model WalkingBars(Color accent) {
    // The origin is where the walk begins, not the middle, so the mat, the middle posts and the
    // shadow are all centred at half the length, z = 1.2. With a length of 2.4 the mat covers z =
    // -0.3 to 2.7.
    Model model;
    model.Slab({1.0f, 0.04f, kWalkingBarsLength + 0.6f}, 0.12f, Lighter(accent, 0.35f),
               {0, 0.02f, kWalkingBarsLength / 2});
    // Stripes at z = 0.2, 0.7, 1.2, 1.7 and 2.2. Their count and spacing are fixed, so unlike the
    // rails and posts they do not follow `kWalkingBarsLength`.
    for (int stripe = 0; stripe < 5; ++stripe) {
        const float z = 0.2f + 0.5f * static_cast<float>(stripe);
        model.Rect({0.5f, 0.06f}, kWhite, {0, 0.042f, z});
    }
    model.AddMirrored(Model()
                          .Rod({0.45f, 0.95f, -0.1f}, {0.45f, 0.95f, kWalkingBarsLength + 0.1f}, 0.03f, kWood)
                          .RoundBox({0.08f, 0.95f, 0.08f}, 0.03f, kSteel, {0.45f, 0.47f, -0.1f})
                          .RoundBox({0.08f, 0.95f, 0.08f}, 0.03f, kSteel, {0.45f, 0.47f, kWalkingBarsLength / 2})
                          .RoundBox({0.08f, 0.95f, 0.08f}, 0.03f, kSteel, {0.45f, 0.47f, kWalkingBarsLength + 0.1f}));
    return model.Shadow(kWalkingBarsFootprint, {0, 0, kWalkingBarsLength / 2});
}

Model DumbbellRack(Color accent) {
    // Built along X about its middle; the 90 degree turn where it is added points it from front to
    // back on the shelf.
    const auto dumbbell = [](Color weight, float size) {
        return Model()
            .Sides(8)
            .Cylinder(0.018f, 0.3f, kSteel, {}, kToRight)
            .RoundCylinder(size, 0.07f, 0.02f, weight, {-0.13f, 0, 0}, kToRight)
            .RoundCylinder(size, 0.07f, 0.02f, weight, {0.13f, 0, 0}, kToRight);
    };
    Model model;
    model.RoundBox({1.1f, 0.08f, 0.4f}, 0.03f, kSlate, {0, 0.7f, 0.05f}, {-15, 0, 0})
        .RoundBox({1.1f, 0.08f, 0.4f}, 0.03f, kSlate, {0, 0.35f, 0.05f}, {-15, 0, 0})
        .AddMirrored(Model().RoundBox({0.08f, 0.8f, 0.4f}, 0.03f, kInk, {0.52f, 0.4f, 0.05f}));
    const Color weights[] = {accent, kRed, kYellow};
    // The upper row grows from left to right, with sizes of 0.06, 0.07 and 0.08. The lower row
    // keeps 0.07 and takes the colours in reverse through `2 - slot`, so both the loop's bound and
    // that index depend on `weights` having three entries.
    for (int slot = 0; slot < 3; ++slot) {
        const float x = -0.34f + 0.34f * static_cast<float>(slot);
        model.Add(dumbbell(weights[slot], 0.06f + 0.01f * static_cast<float>(slot)), {x, 0.8f, 0.05f}, {0, 90, 0})
            .Add(dumbbell(weights[2 - slot], 0.07f), {x, 0.45f, 0.05f}, {0, 90, 0});
    }
    return model.Shadow(kDumbbellRackFootprint);
}

Model YogaMat(Color mat) {
    // The flat part ends at z = 0.65, just inside the roll, which begins at 0.62, so no gap shows.
    // The roll's radius equals its centre's height, which rests it on the floor, and the disc
    // closes its right end 0.001 outside the cylinder.
    return Model()
        .RoundBox({0.8f, 0.03f, 1.5f}, 0.015f, mat, {0, 0.015f, -0.1f})
        .Rect({0.7f, 0.03f}, Lighter(mat, 0.4f), {0, 0.032f, -0.7f})
        .Rect({0.7f, 0.03f}, Lighter(mat, 0.4f), {0, 0.032f, 0.5f})
        .Sides(12)
        .Cylinder(0.1f, 0.8f, Darker(mat, 0.15f), {0, 0.1f, 0.72f}, kToRight)
        .Disc(0.06f, Lighter(mat, 0.3f), {0.401f, 0.1f, 0.72f}, {0, 0, -90})
        .Shadow({0.86f, 1.7f});
}

Model ProsthesisBench(Color accent, bool leg) {
    // 0.56 for a seat height of 0.62; the pad's upper face is 0.04 above it, at 0.6. The legs are
    // `top` - 0.2 high and so end exactly at the frame's underside, 0.36. The floor rails at x =
    // ±0.58 must match the posts of `ScannerArch`.
    const float top = kProsthesisSeat.y - 0.06f;
    Model model;
    model.RoundBox({0.8f, 0.12f, 1.9f}, 0.05f, kSilver, {0, top - 0.14f, 0})
        .RoundBox({0.74f, 0.14f, 1.84f}, 0.06f, accent, {0, top - 0.03f, 0})
        .RoundBox({0.6f, 0.12f, 0.6f}, 0.06f, Lighter(accent, 0.3f), {0, top + 0.2f, 0.66f}, {-35, 0, 0})
        .AddMirrored(Model()
                         .Box({0.06f, top - 0.2f, 0.06f}, kSteel, {0.32f, (top - 0.2f) / 2, 0.8f})
                         .Box({0.06f, top - 0.2f, 0.06f}, kSteel, {0.32f, (top - 0.2f) / 2, -0.8f}))
        // Rails for the arch.
        .AddMirrored(Model().Box({0.06f, 0.05f, 1.9f}, kSteel, {0.58f, 0.03f, 0}));
    // The printed limb on its stand at the foot, in the printers' orange.
    model.Sides(8)
        .Cylinder(0.04f, 0.9f, kSteel, {-0.95f, 0.45f, -0.6f})
        .Cylinder(0.18f, 0.03f, kSlate, {-0.95f, 0.02f, -0.6f});
    // Either limb begins around y = 0.9, where the stand's pole ends, with a dark foot or hand
    // there and two orange segments above it. The foot is moved towards -Z so that its toes point
    // to the front.
    if (leg) {
        model.Capsule(0.07f, 0.45f, kOrange, {-0.95f, 1.12f, -0.6f})
            .Capsule(0.06f, 0.42f, kOrange, {-0.95f, 1.5f, -0.6f})
            .Ellipsoid({0.07f, 0.05f, 0.13f}, kInk, {-0.95f, 0.92f, -0.64f});
    } else {
        model.Capsule(0.055f, 0.36f, kOrange, {-0.95f, 1.1f, -0.6f})
            .Capsule(0.05f, 0.32f, kOrange, {-0.95f, 1.4f, -0.6f})
            .Sphere(0.07f, kInk, {-0.95f, 0.9f, -0.6f});
    }
    return model.Shadow(kProsthesisBenchFootprint);
}

Model ScannerArch(Color accent) {
    // The posts stand at x = ±0.58, on the bench's rails, and start at y = 0.03, slightly inside
    // them. Their inner faces at 0.53 clear the bench's half width of 0.4, so the arch can slide
    // along Z without touching it. One light strip faces down at the patient, the other the
    // camera.
    Model arch;
    arch.AddMirrored(Model().RoundBox({0.1f, 1.3f, 0.22f}, 0.04f, kWhite, {0.58f, 0.68f, 0}))
        .RoundBox({1.26f, 0.14f, 0.24f}, 0.06f, kWhite, {0, 1.36f, 0})
        .Rect({1.0f, 0.05f}, accent, {0, 1.27f, 0}, {180, 0, 0})
        .Rect({1.0f, 0.03f}, kCash.WithAlpha(0.8f), {0, 1.285f, -0.121f}, kToCamera)
        .Unlit();
    return arch;
}

}  // namespace velmora::content::models
