/*
 * Builds a syringe filling machine for a grade: a fixed body, a carousel of six syringes and a
 * plunger above its front slot. The two moving parts are modelled round origins of their own and
 * returned with the places where they belong, the plunger also with the distance it can drop. All
 * of it is laid out at one size and scaled to the grade at the end.
 */
#include <cmath>

#include "content/kit/Palette.h"
#include "content/models/MachineKit.h"

namespace velmora::content::models {

using namespace palette;

namespace {

constexpr Color kSerum = Color::Hex(0x4FD86B);
constexpr float kTableTop = 0.62f, kCarouselRadius = 0.42f, kSlotRadius = 0.3f, kSyringeHeight = 0.38f;

/// An empty syringe standing needle down, on its origin.
Model Syringe(const kit::Trim& trim) {
    // The parts stack up from the tip: needle to 0.08, barrel to 0.32, cap ending at
    // kSyringeHeight, which the plunger's travel relies on. The serum is 0.002 wider than the
    // glass, so its colour shows outside the barrel.
    return Model()
        .Sides(6)
        .Cone(0.014f, 0.014f, 0.08f, kSlate, {0, 0.04f, 0})
        .Cylinder(0.065f, 0.24f, kGlass.WithAlpha(0.8f), {0, 0.2f, 0})
        .Cylinder(0.067f, 0.1f, trim.golden() ? kGold : kSerum, {0, 0.13f, 0})
        .Box({0.2f, 0.025f, 0.05f}, kWhite, {0, 0.33f, 0})
        .Cylinder(0.025f, 0.06f, kSilver, {0, 0.35f, 0})
        .Cylinder(0.05f, 0.02f, kWhite, {0, kSyringeHeight - 0.01f, 0});
}

}  // namespace

SyringeFillerParts SyringeFiller(MachineGrade grade) {
    const kit::Trim trim = kit::TrimFor(grade, kSerum);
    SyringeFillerParts parts{kit::Frame(trim)};
    Model& body = parts.body;

    // A round table for the carousel, and a gantry behind it whose arm holds the plunger over the front slot.
    body.Sides(14)
        .RoundCylinder(0.52f, kTableTop - kit::kPlinthTop, 0.06f, trim.body, {0, (kTableTop + kit::kPlinthTop) / 2, 0})
        .Add(kit::Badge(trim, {0, 0.37f, -0.525f}))
        .Sides(0)
        .RoundBox({0.3f, 1.8f - kTableTop, 0.26f}, 0.06f, trim.body, {0, (1.8f + kTableTop) / 2, 0.5f})
        .RoundBox({0.24f, 0.18f, 0.86f}, 0.06f, trim.body, {0, 1.68f, 0.11f})
        .Box({0.26f, 0.04f, 0.88f}, trim.trim, {0, 1.61f, 0.11f})
        .Sides(10)
        .Cylinder(0.09f, 0.06f, trim.metal, {0, 1.57f, -kSlotRadius})
        // The serum it fills with, in a flask on the arm.
        .Lathe({{0.13f, 1.77f}, {0.13f, 1.97f}, {0.06f, 2.03f}}, trim.golden() ? kGold : kSerum, {0, 0, 0.12f})
        .Cylinder(0.05f, 0.08f, kWhite, {0, 2.06f, 0.12f})
        .Sides(6)
        .Tube({{kit::kIntakeX, 0.92f, 0}, {-0.55f, 1.3f, 0.2f}, {-0.14f, 1.68f, 0.3f}}, 0.045f, trim.metal);
    if (trim.golden()) body.Torus(0.52f, 0.03f, trim.trim, {0, kTableTop - 0.04f, 0});

    parts.carousel = Model().Sides(14).RoundCylinder(kCarouselRadius, 0.08f, 0.03f, trim.golden() ? kSilver : kWhite,
                                                     {0, -0.04f, 0});
    parts.carousel.Sides(8).Cylinder(0.1f, 0.06f, trim.trim, {0, 0.03f, 0});
    const Model syringe = Syringe(trim);
    for (int slot = 0; slot < 6; ++slot) {
        const float angle = static_cast<float>(slot) * kPi / 3;
        // Slot 0 lies at -Z, straight under the plunger, and the others follow every 60 degrees,
        // slot 1 at about x 0.26, z -0.15. A sixth of a turn thus brings the next syringe under
        // the plunger.
        const Vec3 at{kSlotRadius * std::sin(angle), 0, -kSlotRadius * std::cos(angle)};
        parts.carousel.Sides(8).Ring(0.07f, 0.095f, trim.trade, at + Vec3{0, 0.002f, 0}).Add(syringe, at);
    }
    parts.carouselAt = {0, kTableTop + 0.12f, 0};
    parts.carousel.Sides(6).Cylinder(0.06f, 0.12f, trim.metal, {0, -0.1f, 0});

    parts.plunger = Model()
                        .Sides(6)
                        .Cylinder(0.03f, 0.2f, trim.metal, {0, -0.1f, 0})
                        .Sides(10)
                        .RoundCylinder(0.09f, 0.06f, 0.02f, trim.golden() ? kGold : kSerum, {0, -0.23f, 0});
    parts.plungerAt = {0, 1.54f, -kSlotRadius};
    // The pad ends 0.26 below the plunger's origin, at 1.28, and the syringes end at 0.74 + 0.38 =
    // 1.12, which leaves a travel of 0.16.
    parts.plungerTravel = parts.plungerAt.y - 0.26f - (parts.carouselAt.y + kSyringeHeight);

    const float scale = kit::ScaleOf(grade);
    kit::Scale(parts, scale);
    // Models, places and travel need the same factor, or the pad would no longer meet the
    // syringes.
    parts.carousel = kit::Scaled(parts.carousel, scale);
    parts.carouselAt *= scale;
    parts.plunger = kit::Scaled(parts.plunger, scale);
    parts.plungerAt *= scale;
    parts.plungerTravel *= scale;
    return parts;
}

}  // namespace velmora::content::models
