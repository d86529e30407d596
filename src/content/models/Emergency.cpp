/*
 * Builds the emergency department's ambulance, stretcher, floor mark, bay and cabinet as Models
 * returned by value. Parts that come in pairs are modelled once on the +X side and added with
 * AddMirrored, while anything single or central goes straight onto the main model. The `kind`
 * colour ties a stretcher to its mark and its bay when the caller passes the same one. The
 * constants in the header name points on these shapes, so a change of size here may need a change
 * there.
 */
#include "content/models/Emergency.h"

#include "content/kit/Palette.h"

namespace velmora::content::models {
namespace {

using namespace palette;

// Derived from the lying height: 0.78 - 0.06 = 0.72. Frame, mattress, pillow and push bar are
// measured from it, so moving `kStretcherLie` moves them along. The mattress is centred 0.02 below
// and is 0.12 thick, so its real surface is at 0.76, 0.02 under the patient's point.
constexpr float kMattressTop = kStretcherLie.y - 0.06f;

}  // namespace

Model AmbulanceBody() {
    // Only the +X side. The stripe's inner face meets the body's wall at x = 0.95; a wider body
    // would swallow it.
    Model side;
    side.Box({0.02f, 0.18f, 3.6f}, kEmergency, {0.96f, 0.95f, -0.35f})
        .Cross(0.42f, kEmergency, {0.965f, 1.5f, -0.9f}, {0, 0, -90})
        .RoundBox({0.02f, 0.42f, 0.62f}, 0.06f, kGlass, {0.955f, 1.52f, 1.25f})
        .Disc(0.12f, kCream, {0.6f, 0.72f, 2.06f}, kToForward)
        .RoundBox({0.26f, 0.14f, 0.04f}, 0.03f, kEmergency, {0.66f, 0.8f, -2.36f})
        .RoundBox({0.04f, 0.1f, 0.5f}, 0.02f, kSlate, {0.97f, 0.72f, -1.4f});
    // The rear wall is at z = -2.25 and the roof at y = 2.25. Windows and crosses lie about 0.01
    // outside them, and the rear cross is 0.002 further out than the windows.
    return Model()
        // The box behind, the cab in front with its sloping windscreen.
        .RoundBox({1.9f, 1.9f, 3.0f}, 0.2f, kWhite, {0, 1.3f, -0.75f})
        .RoundBox({1.86f, 1.0f, 1.5f}, 0.22f, kWhite, {0, 0.88f, 1.4f})
        .RoundBox({1.7f, 0.55f, 0.9f}, 0.18f, kWhite, {0, 1.48f, 1.05f})
        .RoundBox({1.6f, 0.42f, 0.06f}, 0.05f, kGlass, {0, 1.5f, 1.5f}, {-25, 0, 0})
        .RoundBox({1.94f, 0.18f, 0.2f}, 0.07f, kSlate, {0, 0.42f, 2.12f})
        .RoundBox({1.94f, 0.18f, 0.2f}, 0.07f, kSlate, {0, 0.42f, -2.26f})
        // The back doors, with their windows and the cross.
        .Box({0.02f, 1.6f, 0.02f}, kSilver, {0, 1.3f, -2.26f})
        .RoundRect({0.5f, 0.4f}, 0.05f, kGlass, {-0.45f, 1.7f, -2.262f}, kToCamera)
        .RoundRect({0.5f, 0.4f}, 0.05f, kGlass, {0.45f, 1.7f, -2.262f}, kToCamera)
        .Cross(0.36f, kEmergency, {0, 1.05f, -2.264f}, kToCamera)
        // The roof, with the light bar's base and the cross to be seen from above.
        .RoundBox({1.2f, 0.1f, 0.36f}, 0.04f, kSlate, {0, 2.28f, 1.05f})
        .Cross(0.9f, kEmergency, {0, 2.256f, -0.9f})
        .AddMirrored(side)
        .Shadow({2.1f, 4.8f});
}

// Centred on its axle at the origin, so it can be turned about X; to stand on the road it must be
// lifted by `kAmbulanceWheelRadius`. Hub and bar are only on the +X face, and the bar is what lets
// the turning be seen.
Model AmbulanceWheel() {
    return Model()
        .Sides(14)
        .Cylinder(kAmbulanceWheelRadius, 0.28f, kInk, {}, kToRight)
        .Sides(10)
        .Disc(0.18f, kSilver, {0.145f, 0, 0}, kToRight)
        .Box({0.02f, 0.06f, 0.26f}, kSteel, {0.15f, 0, 0});
}

// The paler cap pokes 0.035 out of the housing's top.
Model RoofLight(Color color) {
    return Model()
        .RoundBox({0.36f, 0.2f, 0.3f}, 0.08f, color)
        .RoundBox({0.3f, 0.05f, 0.24f}, 0.02f, Lighter(color, 0.5f), {0, 0.11f, 0});
}

Model Stretcher(Color kind) {
    Model model;
    // A steel frame on four castors, a mattress in the kind's colour and a raised back rest at the head.
    model.RoundBox({0.72f, 0.08f, 1.9f}, 0.03f, kSilver, {0, kMattressTop - 0.1f, 0})
        .RoundBox({0.66f, 0.12f, 1.84f}, 0.05f, kind, {0, kMattressTop - 0.02f, 0})
        .RoundBox({0.6f, 0.1f, 0.3f}, 0.05f, kWhite, {0, kMattressTop + 0.08f, 0.74f}, {-12, 0, 0})
        .RoundBox({0.68f, 0.05f, 0.5f}, 0.02f, Lighter(kind, 0.4f), {0, kMattressTop + 0.05f, -0.55f})
        .Box({0.6f, 0.06f, 0.06f}, kSteel, {0, 0.22f, 0})
        // The push bar at the foot.
        .Rod({-0.3f, kMattressTop - 0.08f, -0.95f}, {-0.3f, kMattressTop + 0.25f, -1.05f}, 0.025f, kSteel)
        .Rod({0.3f, kMattressTop - 0.08f, -0.95f}, {0.3f, kMattressTop + 0.25f, -1.05f}, 0.025f, kSteel)
        .Rod({-0.32f, kMattressTop + 0.25f, -1.05f}, {0.32f, kMattressTop + 0.25f, -1.05f}, 0.035f, kInk);
    // Two rows, each mirrored, make four legs. A leg runs from 0.1 up to 0.62, the middle of the
    // frame, and the castor's centre is one radius above the floor. With a lower `kStretcherLie`
    // only the legs shorten.
    for (const float z : {-0.8f, 0.8f})
        model.AddMirrored(
            Model()
                .Box({0.04f, kMattressTop - 0.2f, 0.04f}, kSteel, {0.3f, (kMattressTop - 0.2f) / 2 + 0.1f, z})
                .Sides(6)
                .Cylinder(0.07f, 0.05f, kInk, {0.3f, 0.07f, z}, kToRight));
    return model.Shadow(kStretcherFootprint);
}

// Three flat layers, 0.003 apart so that they do not flicker. The white one is 0.14 smaller both
// ways, which leaves a coloured border 0.07 wide. The lowest is at y = 0, so the caller has to
// lift the mark off the floor.
Model StretcherMark(Color kind) {
    return Model()
        .RoundRect({0.9f, 1.9f}, 0.2f, kind)
        .RoundRect({0.76f, 1.76f}, 0.16f, kWhite, {0, 0.003f, 0})
        .Cross(0.5f, kind, {0, 0.006f, 0});
}

Model FirstAidBay(Color kind) {
    // One half of the bay; the back rail starts at x = 0 so that it meets its mirror image in the
    // middle.
    Model curtain;
    // A curtain rail round three sides, with the curtain drawn back at the open front.
    curtain.Rod({1.4f, 0, 1.5f}, {1.4f, 2.2f, 1.5f}, 0.03f, kSteel)
        .Rod({1.4f, 2.2f, -0.4f}, {1.4f, 2.2f, 1.5f}, 0.025f, kSteel)
        .Rod({0, 2.2f, 1.5f}, {1.4f, 2.2f, 1.5f}, 0.025f, kSteel)
        .Box({0.04f, 1.5f, 0.9f}, Lighter(kind, 0.45f), {1.4f, 1.35f, 1.0f})
        .Box({0.05f, 1.5f, 0.14f}, Lighter(kind, 0.3f), {1.4f, 1.35f, 0.5f})
        .Box({0.05f, 1.5f, 0.14f}, Lighter(kind, 0.3f), {1.4f, 1.35f, -0.3f});
    // The monitor is added here and not to `curtain`, or there would be one on each side. Casing,
    // screen and trace share a turn of -30 degrees, and the screen's offset of (-0.03, -0.055)
    // follows that turn, so a new angle needs new offsets.
    return Model()
        // A floor mat in the kind's colour, marking where the stretcher stands.
        .RoundRect({2.6f, 3.0f}, 0.25f, Lighter(kind, 0.55f), {0, 0.012f, 0.1f})
        .RoundRect({2.3f, 2.7f}, 0.2f, kWhite, {0, 0.014f, 0.1f})
        .Box({2.8f, 1.5f, 0.06f}, Lighter(kind, 0.45f), {0, 1.35f, 1.5f})
        .Box({2.8f, 0.12f, 0.07f}, kind, {0, 0.66f, 1.5f})
        .AddMirrored(curtain)
        // The monitor on its pole at the head.
        .Sides(8)
        .Cylinder(0.04f, 1.6f, kSteel, {1.05f, 0.8f, 1.2f})
        .RoundBox({0.5f, 0.36f, 0.1f}, 0.04f, kSlate, {1.05f, 1.7f, 1.2f}, {0, -30, 0})
        .RoundRect({0.42f, 0.28f}, 0.03f, kScreen, {1.02f, 1.7f, 1.145f}, {-90, -30, 0})
        .Box({0.3f, 0.02f, 0.01f}, kCash, {1.02f, 1.72f, 1.14f}, {0, -30, 0})
        .Shadow({2.8f, 0.3f}, {0, 0, 1.5f});
}

// The front is at z = -0.28, with the sign at -0.282 and the cross at -0.286 before it. The tray's
// top is at 1.07, just under `kFirstAidCabinetTakeAt`. The cross keeps the emergency colour
// whatever `look` is.
Model FirstAidCabinet(Color look) {
    return Model()
        .RoundBox({0.84f, 1.0f, 0.6f}, 0.06f, kWhite, {0, 0.5f, 0.02f})
        .RoundRect({0.7f, 0.56f}, 0.05f, Lighter(look, 0.45f), {0, 0.58f, -0.282f}, kToCamera)
        .Cross(0.26f, kEmergency, {0, 0.6f, -0.286f}, kToCamera)
        .Box({0.86f, 0.05f, 0.62f}, look, {0, 1.0f, 0.02f})
        .RoundBox({0.7f, 0.06f, 0.4f}, 0.02f, kSilver, {0, 1.04f, -0.05f})
        .Box({0.06f, 0.16f, 0.04f}, kSteel, {0.3f, 0.4f, -0.3f})
        .Shadow({0.9f, 0.66f});
}

}  // namespace velmora::content::models
