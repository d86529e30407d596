#include "content/kit/Palette.h"
#include "content/models/MachineKit.h"

namespace velmora::content::models {

using namespace palette;

namespace {

constexpr Color kSyrup = Color::Hex(0xE0408A);
constexpr float kTankBottom = 0.5f, kTankTop = 1.45f, kTankRadius = 0.4f;
/// High enough over the tray for a bottle to stand under it.
constexpr float kSpoutHeight = 0.95f;

}  // namespace

SyrupMixerParts SyrupMixer(MachineGrade grade) {
    kit::Trim trim = kit::TrimFor(grade, kSyrup);
    // A white casing with pink bands, so that the syrup stands out in the glass.
    if (!trim.golden()) trim.body = kWhite, trim.trim = kSyrup;
    SyrupMixerParts parts{kit::Frame(trim)};
    Model& body = parts.body;

    // A drum of a base, the glass tank on it, and a motor on the lid that drives the paddle.
    body.Sides(14)
        .RoundCylinder(0.5f, kTankBottom - kit::kPlinthTop, 0.06f, trim.body,
                       {0, (kTankBottom + kit::kPlinthTop) / 2, 0})
        .Add(kit::Badge(trim, {0, 0.3f, -0.505f}))
        .Torus(kTankRadius + 0.01f, 0.04f, trim.trim, {0, kTankBottom + 0.02f, 0})
        .Torus(kTankRadius + 0.01f, 0.04f, trim.trim, {0, kTankTop, 0})
        .Lathe({{kTankRadius + 0.04f, kTankTop}, {kTankRadius - 0.04f, kTankTop + 0.12f}, {0, kTankTop + 0.12f}},
               trim.body)
        .Sides(10)
        .RoundCylinder(0.17f, 0.22f, 0.05f, trim.golden() ? kGold : kSlate, {0, kTankTop + 0.22f, 0})
        .Sides(6)
        .Sphere(0.04f, kGreen, {0.12f, kTankTop + 0.28f, -0.12f});
    // Syrup comes in from the funnel over the lid, and a pump sends it out of the spout, over the tray.
    body.Sides(6)
        .Tube({{kit::kIntakeX, 0.95f, 0}, {-0.6f, kTankTop + 0.05f, 0}, {-0.3f, kTankTop + 0.1f, 0}}, 0.05f, trim.metal)
        .Tube({{0.36f, kSpoutHeight + 0.1f, -0.1f},
               {0.64f, kSpoutHeight + 0.12f, -0.1f},
               {0.76f, kSpoutHeight + 0.06f, -0.1f}},
              0.045f, trim.metal)
        .Cylinder(0.06f, 0.1f, trim.trim, {0.76f, kSpoutHeight + 0.03f, -0.1f})
        .RoundBox({0.04f, 0.1f, 0.04f}, 0.015f, kRed, {0.6f, kSpoutHeight + 0.2f, -0.1f});
    parts.spoutAt = {0.76f, kSpoutHeight - 0.02f, -0.1f};
    if (trim.golden()) body.Torus(kTankRadius + 0.01f, 0.03f, trim.trim, {0, (kTankBottom + kTankTop) / 2, 0});

    // The glass goes last among the tank's parts, since what is inside shows through it.
    body.Sides(14).Lathe({{kTankRadius, kTankBottom}, {kTankRadius, kTankTop}}, kGlass.WithAlpha(0.3f));

    // A paler surface on top shows the level.
    constexpr float kFull = kTankTop - kTankBottom - 0.12f;
    const Color syrup = trim.golden() ? kGold : kSyrup;
    parts.liquid = Model()
                       .Sides(14)
                       .Cylinder(kTankRadius - 0.03f, kFull, syrup, {0, kFull / 2, 0})
                       .Disc(kTankRadius - 0.05f, Lighter(syrup, 0.35f), {0, kFull + 0.002f, 0});
    parts.liquidAt = {0, kTankBottom + 0.02f, 0};

    const Model blade = Model().RoundBox({0.56f, 0.16f, 0.04f}, 0.02f, trim.golden() ? kGold : kWhite, {0, 0, 0});
    parts.paddle = Model()
                       .Sides(6)
                       .Cylinder(0.035f, 0.8f, trim.metal, {0, -0.4f, 0})
                       .Add(blade, {0, -0.72f, 0})
                       .Add(blade, {0, -0.42f, 0}, {0, 90, 0});
    parts.paddleAt = {0, kTankTop + 0.1f, 0};

    const float scale = kit::ScaleOf(grade);
    kit::Scale(parts, scale);
    parts.liquid = kit::Scaled(parts.liquid, scale);
    parts.liquidAt *= scale;
    parts.paddle = kit::Scaled(parts.paddle, scale);
    parts.paddleAt *= scale;
    parts.spoutAt *= scale;
    return parts;
}

}  // namespace velmora::content::models
