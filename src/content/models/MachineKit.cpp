/*
 * Supplies the base that machines are built on. TrimFor picks the colours, Frame turns them into a
 * body with its intake and output points, and Scale enlarges body and points together. Scale
 * belongs last, since parts added after it would stay at the basic size.
 */
#include "content/models/MachineKit.h"

#include "content/kit/Palette.h"

namespace velmora::content::models::kit {

using namespace palette;

// The colours are given by position, in the order body, trim, metal, trade; reordering Trim's
// fields would swap them without an error. A golden machine ignores `trade`.
Trim TrimFor(MachineGrade grade, Color trade) {
    if (grade == MachineGrade::Golden) return {grade, kWhite, kGold, kSilver, kGold};
    return {grade, Lighter(trade, 0.15f), kWhite, kSteel, trade};
}

MachineBody Frame(const Trim& trim, float intakeHeight) {
    MachineBody parts;
    Model& body = parts.body;
    body.RoundBox({2.2f, kPlinthTop, 1.1f}, 0.05f, trim.golden() ? kSilver : kSlate, {0, kPlinthTop / 2, 0});
    if (trim.golden()) body.Box({2.22f, 0.04f, 1.12f}, trim.trim, {0, kPlinthTop - 0.03f, 0});

    // The intake: a column with a wide funnel, and an arrow on the front that points into it.
    const float column = intakeHeight - 0.32f;
    // With the usual height of 1.1 the column ends at 0.78 and the funnel overlaps it by 0.02. The
    // height must stay above 0.44, or the column would have no length. The dark disc just below
    // the rim closes the funnel and looks like a hole.
    body.RoundBox({0.42f, column - kPlinthTop, 0.5f}, 0.06f, trim.body, {kIntakeX, (column + kPlinthTop) / 2, 0})
        .Sides(12)
        .Lathe({{0.1f, column - 0.02f}, {0.12f, column + 0.08f}, {0.27f, intakeHeight}, {0.3f, intakeHeight}},
               trim.golden() ? kWhite : kSilver, {kIntakeX, 0, 0})
        .Torus(0.3f, 0.03f, trim.trim, {kIntakeX, intakeHeight, 0})
        .Disc(0.25f, kInk, {kIntakeX, intakeHeight - 0.03f, 0})
        .Polygon({{-0.07f, 0.04f},
                  {0.07f, 0.04f},
                  {0.07f, 0.14f},
                  {0.15f, 0.14f},
                  {0, -0.06f},
                  {-0.15f, 0.14f},
                  {-0.07f, 0.14f}},
                 trim.trim, {kIntakeX, column - 0.22f, -0.253f}, kToCamera);
    parts.intakeAt = {kIntakeX, intakeHeight, 0};

    // The output tray, on a stand, with a lip all round so that what comes out stays on it.
    body.Sides(0)
        .RoundBox({0.32f, kTrayTop - kPlinthTop, 0.4f}, 0.05f, trim.body, {kTrayX, (kTrayTop + kPlinthTop) / 2, 0.05f})
        .Slab({0.5f, 0.04f, 0.66f}, 0.06f, trim.golden() ? kWhite : kSilver, {kTrayX, kTrayTop - 0.02f, 0})
        .Box({0.5f, 0.08f, 0.03f}, trim.trim, {kTrayX, kTrayTop + 0.02f, -0.33f})
        .Box({0.5f, 0.08f, 0.03f}, trim.trim, {kTrayX, kTrayTop + 0.02f, 0.33f})
        .Box({0.03f, 0.08f, 0.66f}, trim.trim, {kTrayX + 0.25f, kTrayTop + 0.02f, 0});
    // The tray's surface, not the lip's edge: the slab is 0.04 thick and centred 0.02 lower.
    parts.outputAt = {kTrayX, kTrayTop, 0};

    body.Shadow({2.3f, 1.2f});
    return parts;
}

Model Badge(const Trim& trim, Vec3 at) {
    Model badge;
    badge.Sides(12).Disc(0.13f, trim.golden() ? kPurple : kWhite, at, kToCamera);
    if (trim.golden()) return badge.Extrude(StarOutline(0.1f), 0.02f, kGold, at - Vec3{0, 0, 0.01f});
    return badge.Cross(0.15f, trim.trade, at - Vec3{0, 0, 0.004f}, kToCamera);
}

// Scaling is about the origin, so the machine stays on the floor.
Model Scaled(const Model& model, float scale) {
    if (scale == 1) return model;
    return Model().Add(model, {}, {}, Vec3{scale});
}

// Call it once, as a second call would multiply again. At 1.15 the output point goes from (0.86,
// 0.56) to (0.989, 0.644).
void Scale(MachineBody& parts, float scale) {
    parts.body = Scaled(parts.body, scale);
    parts.intakeAt *= scale;
    parts.outputAt *= scale;
}

}  // namespace velmora::content::models::kit
