/*
 * Builds the bandage machine as a fixed body and one loose roller, together with the points where
 * the roller and the end of the belt belong. The grade picks the trim, and a golden trim also
 * swaps the thread and band colours. Everything is laid out unscaled around the height of the
 * belt, and the grade's scale is applied at the end.
 */
#include "content/kit/Palette.h"
#include "content/models/MachineKit.h"

namespace velmora::content::models {

using namespace palette;

namespace {

// Heights stack down from kBeltTop: the belt fills 0.76 to 0.82, the trim slab 0.70 to 0.76, and
// the bench stops at 0.70.
constexpr float kBeltTop = 0.82f, kRollerRadius = 0.17f;

}  // namespace

BandageRollerParts BandageRoller(MachineGrade grade) {
    const kit::Trim trim = kit::TrimFor(grade, kOrange);
    BandageRollerParts parts{kit::Frame(trim, 1.15f)};
    Model& body = parts.body;

    // A bench with a belt along its top, from the intake to the tray, and a back plate that carries the rollers.
    body.RoundBox({1.2f, kBeltTop - 0.12f - kit::kPlinthTop, 0.8f}, 0.07f, trim.body,
                  {0, (kBeltTop - 0.12f + kit::kPlinthTop) / 2, 0})
        .Add(kit::Badge(trim, {0, 0.42f, -0.405f}))
        .RoundBox({1.32f, 0.06f, 0.84f}, 0.03f, trim.trim, {0, kBeltTop - 0.09f, 0})
        .RoundBox({1.3f, 0.06f, 0.52f}, 0.03f, kInk, {0, kBeltTop - 0.03f, -0.04f})
        .Sides(8)
        .AddMirrored(Model().Cylinder(0.05f, 0.54f, trim.metal, {0.64f, kBeltTop - 0.03f, -0.04f}, kToForward))
        .Box({1.2f, 0.008f, 0.3f}, kCream, {0, kBeltTop + 0.002f, -0.04f})
        .Box({1.2f, 0.01f, 0.08f}, trim.golden() ? kPurple : kOrange, {0, kBeltTop + 0.004f, -0.04f})
        .RoundBox({1.1f, 0.62f, 0.08f}, 0.04f, trim.body, {0, kBeltTop + 0.31f, 0.34f})
        .Box({1.12f, 0.05f, 0.1f}, trim.trim, {0, kBeltTop + 0.6f, 0.34f});
    // The axis is at 0.82 + 0.17 + 0.01 = 1.0, so the gauze reaches down to 0.83, just clear of
    // the cream strip, whose top is at 0.826.
    parts.rollerAt = {Vec3{-0.3f, kBeltTop + kRollerRadius + 0.01f, -0.04f},
                      Vec3{0.3f, kBeltTop + kRollerRadius + 0.01f, -0.04f}};
    // Each axle spans z -0.06 to 0.34, from inside the roller into the back plate.
    for (const Vec3 at : parts.rollerAt)
        body.Sides(8).Cylinder(0.05f, 0.4f, trim.metal, {at.x, at.y, 0.14f}, kToForward);
    // The thread runs from the intake down onto the belt.
    body.Sides(4).Tube(
        {{kit::kIntakeX, 0.8f, 0}, {-0.66f, kBeltTop + 0.06f, -0.04f}, {-0.5f, kBeltTop + 0.01f, -0.04f}}, 0.02f,
        trim.golden() ? kPurple : kOrange);
    if (trim.golden()) body.Box({1.22f, 0.04f, 0.82f}, trim.trim, {0, 0.3f, 0});
    parts.beltEndAt = {0.64f, kBeltTop, -0.04f};

    // Gauze wound on the roller, with bands that show it turning.
    parts.roller = Model()
                       .Sides(12)
                       .Cylinder(kRollerRadius, 0.42f, kCream, {}, kToForward)
                       .Cylinder(kRollerRadius + 0.005f, 0.08f, trim.golden() ? kGold : kOrange, {}, kToForward)
                       .Cylinder(kRollerRadius * 0.5f, 0.46f, trim.golden() ? kGold : kSilver, {}, kToForward)
                       .Box({0.05f, 0.02f, 0.43f}, trim.golden() ? kPurple : kOrange, {0, kRollerRadius, 0});

    // Scaling comes last because every size above is unscaled. The roller and the points need the
    // same factor as the body, or they would drift off it.
    const float scale = kit::ScaleOf(grade);
    kit::Scale(parts, scale);
    parts.roller = kit::Scaled(parts.roller, scale);
    for (Vec3& at : parts.rollerAt) at *= scale;
    parts.beltEndAt *= scale;
    return parts;
}

}  // namespace velmora::content::models
