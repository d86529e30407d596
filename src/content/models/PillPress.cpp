#include "content/kit/Palette.h"
#include "content/models/MachineKit.h"

namespace velmora::content::models {

using namespace palette;

PillPressParts PillPress(MachineGrade grade) {
    const kit::Trim trim = kit::TrimFor(grade, kRed);
    constexpr float kDieTop = 0.68f, kHeadBottom = 1.38f, kDieZ = -0.14f;
    PillPressParts parts{kit::Frame(trim, 1.25f)};
    Model& body = parts.body;

    // A C-shaped press: a block with the die, a column behind, and a head that overhangs the die.
    body.RoundBox({1.0f, kDieTop - 0.06f - kit::kPlinthTop, 0.86f}, 0.08f, trim.body,
                  {0, (kDieTop - 0.06f + kit::kPlinthTop) / 2, 0.02f})
        .RoundBox({0.8f, 1.0f, 0.34f}, 0.08f, trim.body, {0, 1.06f, 0.24f})
        .RoundBox({0.96f, 0.32f, 0.8f}, 0.09f, trim.body, {0, kHeadBottom + 0.16f, 0.04f})
        .Box({0.98f, 0.05f, 0.82f}, trim.trim, {0, kHeadBottom + 0.2f, 0.04f})
        .Add(kit::Badge(trim, {0, kHeadBottom + 0.14f, -0.362f}))
        .Sides(12)
        .Cylinder(0.2f, 0.06f, trim.metal, {0, kDieTop - 0.03f, kDieZ})
        .Disc(0.1f, Darker(trim.metal, 0.4f), {0, kDieTop + 0.002f, kDieZ})
        .Sides(8)
        .Cylinder(0.1f, 0.04f, trim.metal, {0, kHeadBottom - 0.02f, kDieZ});
    // A big pill on the front says what it makes; two lamps show it is on.
    body.Sides(10)
        .Capsule(0.07f, 0.3f, trim.trade, {-0.07f, 0.38f, -0.42f}, kToRight)
        .Capsule(0.072f, 0.16f, kWhite, {0.07f, 0.38f, -0.42f}, kToRight)
        .Sides(6)
        .Sphere(0.035f, kGreen, {0.36f, 1.54f, -0.36f})
        .Sphere(0.035f, kYellow, {0.27f, 1.54f, -0.36f});

    // The hopper's powder runs down a pipe into the die; pressed pills slide down the chute onto the tray.
    body.Sides(6)
        .Tube({{kit::kIntakeX, 0.9f, 0}, {-0.5f, 0.82f, -0.05f}, {-0.22f, kDieTop + 0.06f, kDieZ}}, 0.05f, trim.metal)
        .Box({0.55f, 0.03f, 0.2f}, trim.metal, {0.45f, kDieTop - 0.02f, kDieZ}, {0, 0, -14})
        .Box({0.55f, 0.07f, 0.02f}, trim.trim, {0.45f, kDieTop + 0.01f, kDieZ - 0.1f}, {0, 0, -14})
        .Box({0.55f, 0.07f, 0.02f}, trim.trim, {0.45f, kDieTop + 0.01f, kDieZ + 0.1f}, {0, 0, -14});
    if (trim.golden())
        body.Box({0.82f, 0.04f, 0.36f}, trim.trim, {0, 0.62f, 0.24f})
            .Torus(0.2f, 0.02f, trim.trim, {0, kDieTop, kDieZ});
    parts.chuteAt = {0.72f, kDieTop - 0.08f, kDieZ};

    parts.piston = Model()
                       .Sides(8)
                       .Cylinder(0.055f, 0.34f, trim.metal, {0, -0.17f, 0})
                       .Sides(12)
                       .RoundCylinder(0.15f, 0.1f, 0.03f, trim.golden() ? trim.trim : kSilver, {0, -0.39f, 0})
                       .Cylinder(0.09f, 0.04f, Darker(trim.metal, 0.3f), {0, -0.46f, 0});
    parts.pistonAt = {0, kHeadBottom - 0.04f, kDieZ};
    parts.pistonTravel = parts.pistonAt.y - 0.48f - kDieTop;

    const float scale = kit::ScaleOf(grade);
    kit::Scale(parts, scale);
    parts.piston = kit::Scaled(parts.piston, scale);
    parts.pistonAt *= scale;
    parts.pistonTravel *= scale;
    parts.chuteAt *= scale;
    return parts;
}

}  // namespace velmora::content::models
