/*
 * Builds the desks and chairs that people sit at, from a few private pieces that the public
 * functions place and turn. Chairs with the same cushion and back share one seat without legs or
 * shadow, and each caller adds the support and the shadow that suit it. Monitor and keyboard are
 * modelled facing -Z with their feet at y = 0, so a desk sets them on its surface and turns them
 * to whoever works behind it. Two heights, the desk's surface and the cushion's top, drive most of
 * the other measures.
 */
#include <cmath>

#include "content/kit/Palette.h"
#include "content/models/Stations.h"

namespace velmora::content::models {
namespace {

using namespace palette;

// The upper face of the doctor's desk; whatever lies on it is placed relative to this.
constexpr float kDeskTop = 0.76f;
// The cushion's upper face, 0.04 below the point where a sitter is placed. Legs, columns, beams
// and armrests are all computed from it, so changing `kChairSeat` keeps the chairs whole.
constexpr float kSeatTop = kChairSeat.y - 0.04f;

/// A seat cushion and a back leaning away from the camera, with nothing under them.
Model Seat(Color accent, float width) {
    // The lighter panel is tilted by the same 8 degrees as the back and stands slightly out of its
    // front face; with another angle it would cut through the back. It is 0.12 narrower, which
    // leaves a rim of 0.06 on either side.
    return Model()
        .RoundBox({width, 0.1f, 0.48f}, 0.05f, accent, {0, kSeatTop - 0.05f, 0})
        .RoundBox({width, 0.46f, 0.09f}, 0.045f, accent, {0, kSeatTop + 0.25f, 0.23f}, {8, 0, 0})
        .RoundBox({width - 0.12f, 0.3f, 0.02f}, 0.01f, Lighter(accent, 0.3f), {0, kSeatTop + 0.27f, 0.18f}, {8, 0, 0});
}

/// A chair on four steel legs.
Model FourLegged(Color accent) {
    // The legs end 0.02 above the cushion's underside, which is at `kSeatTop` - 0.1, so they join
    // it without a visible gap.
    Model model = Seat(accent, 0.5f);
    model.Sides(4);
    for (const float z : {-0.19f, 0.19f})
        model.AddMirrored(Model().Sides(4).Rod({0.2f, 0, z}, {0.2f, kSeatTop - 0.08f, z}, 0.025f, kSteel));
    return model.Shadow({0.56f, 0.56f});
}

/// The doctor's swivel chair: a high back, a column and a five-legged base on castors.
Model OfficeChair(Color accent) {
    // The column's height and centre are chosen together: it runs from y = 0.06, within the base,
    // up to `kSeatTop` - 0.1, exactly the cushion's underside.
    Model model = Model()
                      .RoundBox({0.5f, 0.1f, 0.46f}, 0.05f, kSlate, {0, kSeatTop - 0.05f, 0})
                      .RoundBox({0.48f, 0.56f, 0.1f}, 0.05f, kSlate, {0, kSeatTop + 0.34f, 0.24f}, {6, 0, 0})
                      .RoundBox({0.36f, 0.34f, 0.02f}, 0.01f, accent, {0, kSeatTop + 0.36f, 0.185f}, {6, 0, 0})
                      .Sides(6)
                      .Cylinder(0.035f, kSeatTop - 0.16f, kSteel, {0, (kSeatTop - 0.1f) / 2 + 0.03f, 0});
    // Five feet, 72 degrees apart, on a circle of radius 0.24. Leg 0 points straight back to (0,
    // 0.24) in x and z, leg 1 to about (0.23, 0.07). Each castor's centre is lowered to y = 0.035,
    // its own radius, so that it touches the floor.
    for (int leg = 0; leg < 5; ++leg) {
        const float angle = static_cast<float>(leg) * 2 * kPi / 5;
        const Vec3 foot{0.24f * std::sin(angle), 0.05f, 0.24f * std::cos(angle)};
        model.Sides(4)
            .Rod({0, 0.08f, 0}, foot, 0.025f, kSteel)
            .Sides(5)
            .Sphere(0.035f, kInk, foot - Vec3{0, 0.015f, 0});
    }
    return model.RoundShadow(0.3f);
}

// The case leans back by 8 degrees, and the screen and its windows use -82, which is the -90 that
// turns a flat rectangle to the camera plus the same 8. Change the lean in all of them together.
Model Monitor() {
    return Model()
        .Slab({0.22f, 0.02f, 0.16f}, 0.06f, kSilver, {0, 0.01f, 0})
        .Box({0.05f, 0.2f, 0.04f}, kSilver, {0, 0.11f, 0.02f})
        .RoundBox({0.62f, 0.4f, 0.05f}, 0.025f, kSlate, {0, 0.38f, 0}, {8, 0, 0})
        .RoundBox({0.36f, 0.22f, 0.06f}, 0.03f, kSlate, {0, 0.37f, 0.04f}, {8, 0, 0})
        .Rect({0.56f, 0.34f}, kScreen, {0, 0.38f, -0.027f}, {-82, 0, 0})
        .Rect({0.34f, 0.04f}, kSky, {-0.06f, 0.45f, -0.03f}, {-82, 0, 0})
        .Rect({0.24f, 0.04f}, kMint, {-0.11f, 0.38f, -0.03f}, {-82, 0, 0})
        .Rect({0.12f, 0.1f}, kPink, {0.16f, 0.34f, -0.03f}, {-82, 0, 0})
        .Unlit();
}

/// Keys in rows on a flat board, the space bar towards the typist at -Z.
Model Keyboard() {
    // The board's top is at y = 0.0255 and the keys are flat rectangles at 0.027, just above it.
    // Desks turn the keyboard by 180 degrees, which brings the space bar to the worker's side at
    // +Z.
    Model model;
    model.Slab({0.42f, 0.025f, 0.14f}, 0.02f, kWhite, {0, 0.013f, 0});
    for (const float z : {-0.035f, 0.0f, 0.035f}) model.Rect({0.36f, 0.022f}, kSilver, {0, 0.027f, z});
    return model.Rect({0.16f, 0.022f}, kSilver, {0, 0.027f, -0.06f});
}

}  // namespace

// The desk is centred at z = -0.2, so its shadow is moved by the same amount, while the chair
// brings a round shadow of its own. The chair takes x and z from `kDoctorSeat` but stands at y =
// 0, because its seat height is already built in. The lines on the sheet of paper repeat its turn
// of -12 degrees to stay parallel with it.
Model DoctorDesk(Color accent) {
    // The doctor works facing -Z, so the screen is turned to face +Z, a little towards the chair.
    return Model()
        .RoundBox({1.5f, 0.07f, 0.72f}, 0.03f, kWood, {0, kDeskTop - 0.035f, -0.2f})
        .AddMirrored(Model().Box({0.06f, kDeskTop - 0.07f, 0.64f}, kWhite, {0.66f, (kDeskTop - 0.07f) / 2, -0.2f}))
        .Box({1.28f, 0.5f, 0.04f}, kWhite, {0, 0.44f, -0.5f})
        .Rect({1.2f, 0.14f}, accent, {0, 0.5f, -0.522f}, kToCamera)
        .Cross(0.2f, kWhite, {0, 0.5f, -0.526f}, kToCamera)
        .Add(Monitor(), {-0.3f, kDeskTop, -0.36f}, {0, 160, 0})
        .Add(Keyboard(), {-0.12f, kDeskTop, 0.0f}, {0, 180, 0})
        .Sides(6)
        .Ellipsoid({0.04f, 0.02f, 0.055f}, kWhite, {0.18f, kDeskTop + 0.01f, 0.0f})
        .Slab({0.26f, 0.02f, 0.32f}, 0.02f, kWhite, {0.46f, kDeskTop + 0.01f, -0.22f}, {0, -12, 0})
        .Rect({0.18f, 0.02f}, kSky, {0.46f, kDeskTop + 0.022f, -0.28f}, {0, -12, 0})
        .Rect({0.18f, 0.02f}, kSky, {0.46f, kDeskTop + 0.022f, -0.22f}, {0, -12, 0})
        .Cylinder(0.05f, 0.12f, accent, {0.5f, kDeskTop + 0.06f, -0.48f})
        .Sides(4)
        .Rod({0.49f, kDeskTop + 0.1f, -0.48f}, {0.47f, kDeskTop + 0.2f, -0.47f}, 0.012f, kRed)
        .Rod({0.52f, kDeskTop + 0.1f, -0.48f}, {0.55f, kDeskTop + 0.19f, -0.49f}, 0.012f, kBlue)
        .Shadow({1.5f, 0.72f}, {0, 0, -0.2f})
        .Add(OfficeChair(accent), {kDoctorSeat.x, 0, kDoctorSeat.z});
}

Model PatientChair(Color accent) {
    return FourLegged(accent);
}

Model WaitingChairs(Color accent) {
    // Three seats share four armrests: at factors of -1.5, -0.5, 0.5 and 1.5 of the spacing, the
    // inner two fall midway between neighbours.
    Model model;
    for (const float x : {-kWaitingSeatSpacing, 0.0f, kWaitingSeatSpacing}) model.Add(Seat(accent, 0.54f), {x, 0, 0});
    // Armrests between and beside the seats, on a beam with two T-feet.
    for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f})
        model.RoundBox({0.06f, 0.05f, 0.4f}, 0.025f, kSteel, {x * kWaitingSeatSpacing, kSeatTop + 0.2f, -0.02f})
            .Box({0.04f, 0.2f, 0.04f}, kSteel, {x * kWaitingSeatSpacing, kSeatTop + 0.08f, 0.1f});
    // The beam touches the cushions' underside at `kSeatTop` - 0.1 and the feet end at its lower
    // face, `kSeatTop` - 0.16. Its length of 2.0, the feet and the shadow are fixed, so a new
    // `kWaitingSeatSpacing` means adjusting them too.
    model.Box({2.0f, 0.06f, 0.08f}, kSteel, {0, kSeatTop - 0.13f, 0.02f});
    model.AddMirrored(Model()
                          .Box({0.06f, kSeatTop - 0.16f, 0.06f}, kSteel, {0.7f, (kSeatTop - 0.16f) / 2, 0.02f})
                          .Box({0.08f, 0.04f, 0.5f}, kSlate, {0.7f, 0.02f, 0.02f}));
    return model.Shadow({2.0f, 0.6f});
}

Model WaitingChair(Color accent) {
    // The four posts are legs and armrest supports in one, running from the floor into the
    // armrests. The armrests' inner edges at x = ±0.27 meet the 0.54 wide cushion, and their outer
    // edges give the shadow's width of 0.66.
    return Seat(accent, 0.54f)
        .AddMirrored(Model()
                         .RoundBox({0.06f, 0.05f, 0.4f}, 0.025f, kSteel, {0.3f, kSeatTop + 0.2f, -0.02f})
                         .Box({0.04f, kSeatTop + 0.2f, 0.04f}, kSteel, {0.3f, (kSeatTop + 0.2f) / 2, 0.15f})
                         .Box({0.04f, kSeatTop + 0.2f, 0.04f}, kSteel, {0.3f, (kSeatTop + 0.2f) / 2, -0.19f}))
        .Shadow({0.66f, 0.6f});
}

Model ReceptionDesk(Color accent) {
    // The counter is a ring's arc about a point behind it, bulging towards the visitors.
    constexpr float kCentreZ = 0.95f, kOuter = 1.55f, kInner = 1.1f, kSpan = 0.8f;
    // Ten segments give eleven points along either edge. More would make the curve smoother, at
    // the cost of more geometry in all four extrusions.
    constexpr int kSteps = 10;
    // Outlines the counter from above, in x and z. The angle runs from -0.8 to 0.8 radians: step 0
    // of the outer edge is at about (-1.11, -0.13), step 5 at (0, -0.6), the point nearest the
    // visitors.
    const auto arc = [&](float outer, float inner) {
        std::vector<Vec2> outline;
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = kSpan * (2 * static_cast<float>(i) / kSteps - 1);
            outline.push_back({outer * std::sin(angle), kCentreZ - outer * std::cos(angle)});
        }
        // The inner edge is walked backwards, so the outline returns along it and closes as one
        // ring segment; in forward order its sides would cross.
        for (int i = kSteps; i >= 0; --i) {
            const float angle = kSpan * (2 * static_cast<float>(i) / kSteps - 1);
            outline.push_back({inner * std::sin(angle), kCentreZ - inner * std::cos(angle)});
        }
        return outline;
    };
    // The counter's upper face. The white body fills 0 to 0.89 and the wooden top the last 0.06,
    // overhanging by 0.04. The accent bands reach 0.005 beyond the body, with their inner edge
    // buried in it.
    constexpr float kHeight = 0.95f;
    Model model;
    // The red cross is flat while the front is curved, so it is set at z = -0.606, just ahead of
    // the top's foremost point at -0.6. The sign is layered in the same way, with its board's face
    // at 0.59, the white panel at 0.588 and the print at 0.584. It stands well behind the counter
    // and so gets a second shadow.
    model
        .Extrude(arc(kOuter - 0.04f, kInner + 0.04f), kHeight - 0.06f, kWhite, {0, (kHeight - 0.06f) / 2, 0},
                 kToForward)
        .Extrude(arc(kOuter, kInner), 0.06f, kWood, {0, kHeight - 0.03f, 0}, kToForward)
        .Extrude(arc(kOuter - 0.035f, kOuter - 0.06f), 0.2f, accent, {0, 0.55f, 0}, kToForward)
        .Extrude(arc(kOuter - 0.035f, kOuter - 0.06f), 0.05f, Lighter(accent, 0.4f), {0, 0.12f, 0}, kToForward);
    // A bell for visitors at the front, and the receptionist's computer at the back.
    model.Sides(10)
        .Cylinder(0.08f, 0.02f, kSlate, {0.35f, kHeight + 0.01f, -0.42f})
        .Dome({0.065f, 0.065f, 0.065f}, kGold, {0.35f, kHeight + 0.02f, -0.42f})
        .Sides(5)
        .Sphere(0.018f, kGold, {0.35f, kHeight + 0.09f, -0.42f})
        .Sides(0)
        .Add(Monitor(), {-0.25f, kHeight, -0.25f}, {0, 165, 0})
        .Add(Keyboard(), {-0.2f, kHeight, 0.03f}, {0, 180, 0})
        .Cross(0.3f, kRed, {0, 0.55f, -0.606f}, kToCamera);
    // The sign stands behind the receptionist, above the counter, where everyone can see it.
    model.AddMirrored(Model().Sides(6).Cylinder(0.03f, 1.95f, kSteel, {0.62f, 0.975f, 0.62f}))
        .RoundBox({1.5f, 0.5f, 0.06f}, 0.05f, accent, {0, 1.75f, 0.62f})
        .RoundRect({1.36f, 0.38f}, 0.04f, kWhite, {0, 1.75f, 0.588f}, kToCamera)
        .Cross(0.28f, kRed, {-0.48f, 1.75f, 0.584f}, kToCamera)
        .Sides(10)
        .Disc(0.12f, accent, {0.1f, 1.79f, 0.584f}, kToCamera)
        .Rect({0.48f, 0.08f}, accent, {0.16f, 1.64f, 0.584f}, kToCamera)
        .Rect({0.3f, 0.08f}, Lighter(accent, 0.3f), {0.45f, 1.79f, 0.584f}, kToCamera)
        .Shadow({2.4f, 0.8f}, {0, 0, -0.25f})
        .Shadow({1.4f, 0.25f}, {0, 0, 0.62f});
    return model;
}

}  // namespace velmora::content::models
