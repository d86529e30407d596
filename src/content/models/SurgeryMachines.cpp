/*
 * Builds the second floor's machines, each as a fixed body plus separate models for what moves or
 * fills, with the points at which to place them. Most builders start from a kit frame, which
 * supplies the plinth and the intake and output points, and add their shapes to its body; the twin
 * printer merges two frames instead. A moving piece is modelled about its own pivot or base, so it
 * means nothing until it is put at its matching point. Heights shared by the body and those points
 * come from constants such as the bath or bed height, but several offsets are plain numbers that
 * must be changed in both places.
 */
#include "content/models/SurgeryMachines.h"

#include "content/kit/Palette.h"
#include "content/models/MachineKit.h"

namespace velmora::content::models {

using namespace palette;

namespace {

constexpr Color kDye = Color::Hex(0x3D7BE0);
constexpr Color kChrome = Color::Hex(0xC9D3DE);
constexpr float kVesselBottom = 0.55f, kVesselTop = 1.35f, kVesselRadius = 0.36f;

/// A floor-2 machine's casing: white with a band and a badge in its trade's colour.
kit::Trim WhiteTrim(Color trade) {
    // Starts from the basic grade's trim and replaces two colours; the rest, such as the metal,
    // stays as the kit chose it.
    kit::Trim trim = kit::TrimFor(MachineGrade::Basic, trade);
    trim.body = kWhite;
    trim.trim = trade;
    return trim;
}

// Shifts only the shapes; points that belong to the model, such as an intake, must be shifted
// separately.
Model Moved(const Model& model, Vec3 by) {
    return Model().Add(model, by);
}

}  // namespace

OintmentMixerParts OintmentMixer(Color ointment) {
    const kit::Trim trim = WhiteTrim(ointment);
    OintmentMixerParts parts{kit::Frame(trim)};
    Model& body = parts.body;
    // A drum with a glass vessel on it, a motor over the lid, and a filler nozzle that leans out over the tray.
    body.Sides(14)
        .RoundCylinder(0.46f, kVesselBottom - kit::kPlinthTop, 0.06f, trim.body,
                       {0, (kVesselBottom + kit::kPlinthTop) / 2, 0})
        .Add(kit::Badge(trim, {0, 0.33f, -0.465f}))
        .Torus(kVesselRadius + 0.01f, 0.035f, trim.trim, {0, kVesselBottom + 0.02f, 0})
        .Torus(kVesselRadius + 0.01f, 0.035f, trim.trim, {0, kVesselTop, 0})
        .Cylinder(kVesselRadius + 0.03f, 0.06f, trim.body, {0, kVesselTop + 0.03f, 0})
        .Sides(10)
        .RoundBox({0.34f, 0.22f, 0.3f}, 0.06f, kSlate, {0, kVesselTop + 0.17f, 0})
        .Sides(6)
        .Tube({{kit::kIntakeX, 0.95f, 0}, {-0.62f, kVesselTop + 0.02f, 0}, {-0.3f, kVesselTop + 0.05f, 0}}, 0.045f,
              trim.metal)
        .Tube({{0.3f, 0.75f, -0.05f}, {0.62f, 0.95f, -0.05f}, {0.8f, 0.9f, -0.05f}}, 0.045f, trim.metal)
        .Cone(0.05f, 0.02f, 0.1f, trim.trim, {0.8f, 0.83f, -0.05f}, {180, 0, 0});
    // The nozzle's cone is centred at 0.83 and 0.1 tall, so its tip is at 0.78 and this point lies
    // 0.02 below it.
    parts.nozzleAt = {0.8f, 0.76f, -0.05f};
    body.Sides(14).Lathe({{kVesselRadius, kVesselBottom}, {kVesselRadius, kVesselTop}}, kGlass.WithAlpha(0.3f));

    // The full height is 1.35 - 0.55 - 0.1 = 0.7. Standing at 0.57, the liquid tops out at 1.27,
    // short of the lid, and its radius of 0.33 keeps it inside the glass of 0.36.
    constexpr float kFull = kVesselTop - kVesselBottom - 0.1f;
    parts.liquid = Model()
                       .Sides(14)
                       .Cylinder(kVesselRadius - 0.03f, kFull, ointment, {0, kFull / 2, 0})
                       .Disc(kVesselRadius - 0.05f, Lighter(ointment, 0.4f), {0, kFull + 0.002f, 0});
    parts.liquidAt = {0, kVesselBottom + 0.02f, 0};
    // Half a blade is 0.25 long, so it clears the glass at 0.36 through a whole turn; a longer one
    // must stay under that radius.
    const Model blade = Model().RoundBox({0.5f, 0.05f, 0.12f}, 0.02f, kWhite, {}, {0, 0, 20});
    parts.stirrer = Model()
                        .Sides(6)
                        .Cylinder(0.03f, 0.7f, trim.metal, {0, -0.35f, 0})
                        .Add(blade, {0, -0.62f, 0})
                        .Add(blade, {0, -0.38f, 0}, {0, 90, 0});
    // This is the top of the lid, right under the motor, so the shaft seems to come out of it. The
    // shaft is 0.7 long and ends at 0.71, above the liquid's base at 0.57.
    parts.stirrerAt = {0, kVesselTop + 0.06f, 0};
    return parts;
}

DressingDyerParts DressingDyer() {
    const kit::Trim trim = WhiteTrim(kDye);
    DressingDyerParts parts{kit::Frame(trim, 0.95f)};
    Model& body = parts.body;
    // A dye bath between two posts that carry the rollers, and a paint bottle on a bracket above it.
    constexpr float kBath = 0.62f;
    body.RoundBox({1.0f, kBath - kit::kPlinthTop, 0.7f}, 0.06f, trim.body, {0, (kBath + kit::kPlinthTop) / 2, 0})
        .Add(kit::Badge(trim, {0, 0.36f, -0.355f}))
        .Box({0.9f, 0.03f, 0.6f}, kDye, {0, kBath + 0.005f, 0})
        .Box({1.02f, 0.06f, 0.04f}, trim.trim, {0, kBath, -0.35f});
    // The posts run from 0.62 to 1.32 and the beam starts at 1.30, so they overlap and leave no
    // gap. They stand at x = ±0.45, outside the rollers.
    for (const float x : {-0.45f, 0.45f}) {
        body.RoundBox({0.08f, 0.7f, 0.08f}, 0.03f, trim.metal, {x, kBath + 0.35f, 0.25f});
    }
    body.RoundBox({0.98f, 0.08f, 0.1f}, 0.03f, trim.body, {0, kBath + 0.72f, 0.25f})
        .Sides(10)
        .Lathe({{0.12f, 1.45f}, {0.12f, 1.75f}, {0.05f, 1.82f}}, kGlass.WithAlpha(0.35f), {0.25f, 0, 0.2f})
        .Cylinder(0.05f, 0.08f, kWhite, {0.25f, 1.86f, 0.2f})
        .Cone(0.03f, 0.015f, 0.1f, kWhite, {0.25f, 1.4f, 0.2f}, {180, 0, 0})
        .Box({0.06f, 0.08f, 0.2f}, trim.metal, {0.25f, 1.4f, 0.33f});
    parts.paint = Model().Sides(10).Cylinder(0.11f, 0.28f, kDye, {0, 0.14f, 0});
    // Just above the glass's lower edge at 1.45. The paint is 0.28 tall and ends at 1.74, before
    // the glass narrows at 1.75.
    parts.paintAt = {0.25f, 1.46f, 0.2f};
    parts.roller = Model()
                       .Sides(12)
                       .Cylinder(0.09f, 0.6f, kWhite, {}, kToForward)
                       .Torus(0.09f, 0.02f, kDye, {0, 0, -0.2f}, kToCamera)
                       .Torus(0.09f, 0.02f, kDye, {0, 0, 0.2f}, kToCamera);
    // The axes are 0.44 apart and the radius is 0.09, which leaves a gap of 0.26 between the
    // rollers. One roller model serves both points.
    parts.rollerAt = {Vec3{-0.22f, kBath + 0.5f, 0}, Vec3{0.22f, kBath + 0.5f, 0}};
    parts.rollsAt = {Vec3{-0.3f, kBath + 0.1f, -0.15f}, Vec3{0, kBath + 0.1f, -0.15f},
                     Vec3{0.3f, kBath + 0.1f, -0.15f}};
    parts.toolBoxAt = {kit::kIntakeX, 1.15f, 0};
    parts.exitAt = {0.55f, kBath + 0.15f, 0};
    return parts;
}

DripFillerParts DripFiller(Color drip) {
    const kit::Trim trim = WhiteTrim(drip);
    DripFillerParts parts{kit::Frame(trim)};
    Model& body = parts.body;
    // A round tank on legs, a drip stand over it with two bottles hanging upside down, and two droppers below it.
    constexpr float kTankBottom = 0.7f, kTankTop = 1.15f;
    for (const float x : {-0.25f, 0.25f}) {
        for (const float z : {-0.2f, 0.2f}) body.Sides(6).Cylinder(0.03f, kTankBottom - 0.1f, trim.metal, {x, 0.4f, z});
    }
    body.Sides(14)
        .RoundCylinder(0.38f, 0.05f, 0.02f, trim.body, {0, kTankBottom - 0.02f, 0})
        .Torus(0.36f, 0.03f, trim.trim, {0, kTankTop, 0})
        .Sides(6)
        .Rod({0, kTankTop, 0.3f}, {0, 2.0f, 0.3f}, 0.025f, kChrome)
        .Rod({-0.32f, 2.0f, 0.3f}, {0.32f, 2.0f, 0.3f}, 0.02f, kChrome)
        .Tube({{-0.22f, 1.52f, 0.1f}, {-0.12f, 1.3f, 0}, {-0.08f, kTankTop + 0.02f, 0}}, 0.015f, kGlass)
        .Tube({{0.22f, 1.52f, 0.1f}, {0.12f, 1.3f, 0}, {0.08f, kTankTop + 0.02f, 0}}, 0.015f, kGlass)
        .Add(kit::Badge(trim, {0, 0.35f, -0.3f}));
    // These profiles give heights from the floor, so the offset's y stays 0. The cap is at the
    // lower end, where the tubes to the tank begin.
    for (const float x : {-0.22f, 0.22f}) {
        body.Sides(10)
            .Lathe({{0.1f, 1.55f}, {0.11f, 1.85f}, {0.04f, 1.92f}}, kGlass.WithAlpha(0.3f), {x, 0, 0.1f})
            .Cylinder(0.04f, 0.05f, kWhite, {x, 1.53f, 0.1f});
    }
    body.Sides(14).Lathe({{0.34f, kTankBottom}, {0.34f, kTankTop}}, kGlass.WithAlpha(0.3f));
    // Full, it is 1.15 - 0.7 - 0.05 = 0.4 tall and reaches 1.11 from its base at 0.71, just under
    // the tank's rim.
    parts.tankLiquid = Model().Sides(14).Cylinder(0.31f, kTankTop - kTankBottom - 0.05f, drip,
                                                  {0, (kTankTop - kTankBottom - 0.05f) / 2, 0});
    parts.tankAt = {0, kTankBottom + 0.01f, 0};
    parts.bottleLiquid = Model().Sides(10).Cylinder(0.09f, 0.28f, Lighter(drip, 0.2f), {0, 0.14f, 0});
    parts.bottleAt = {Vec3{-0.22f, 1.57f, 0.1f}, Vec3{0.22f, 1.57f, 0.1f}};
    // The droppers lean out over the tray.
    parts.dropperLiquid = Model().Sides(8).Cylinder(0.05f, 0.2f, drip, {0, 0.1f, 0});
    parts.dropperAt = {Vec3{0.48f, 0.62f, -0.15f}, Vec3{0.48f, 0.62f, 0.15f}};
    // The glass is built from the same points that are handed out for the liquid, so they must be
    // set before this loop. Here the profile starts at 0 and is moved to the dropper: its glass
    // begins at 0.60, 0.02 below the liquid. Halving z brings both tubes together, to end just
    // inside the tank wall, about 0.33 from its axis against 0.34.
    for (const Vec3& at : parts.dropperAt) {
        body.Sides(8)
            .Lathe({{0.065f, 0}, {0.065f, 0.24f}, {0.03f, 0.28f}}, kGlass.WithAlpha(0.3f), at - Vec3{0, 0.02f, 0})
            .Tube({at + Vec3{0, 0.28f, 0}, {0.32f, kTankBottom + 0.1f, at.z * 0.5f}}, 0.02f, trim.metal);
    }
    parts.exitAt = {0.62f, 0.75f, 0};
    return parts;
}

ToolPressParts ToolPress() {
    // The colours set next replace the white and slate, and must be in place before the frame and
    // the badge are built from them.
    kit::Trim trim = WhiteTrim(kSlate);
    trim.body = kChrome;
    trim.trim = kRed;
    ToolPressParts parts{kit::Frame(trim)};
    Model& body = parts.body;
    // A heavy base with the die, two columns and a crossbeam that carries the head, and a hazard band.
    constexpr float kDie = 0.62f;
    body.RoundBox({1.0f, kDie - kit::kPlinthTop, 0.8f}, 0.06f, kSlate, {0, (kDie + kit::kPlinthTop) / 2, 0})
        .Box({0.5f, 0.06f, 0.4f}, kSteel, {0, kDie + 0.03f, 0})
        .Box({1.02f, 0.06f, 0.02f}, kYellow, {0, kDie - 0.1f, -0.405f})
        .Add(kit::Badge(trim, {0, 0.3f, -0.405f}));
    // The stripes sit at x = -0.4, -0.2, 0, 0.2 and 0.4, and their front stands 0.0075 proud of
    // the yellow band so that they stay visible.
    for (int stripe = 0; stripe < 5; ++stripe) {
        body.Box({0.08f, 0.06f, 0.025f}, kInk, {-0.4f + 0.2f * static_cast<float>(stripe), kDie - 0.1f, -0.41f},
                 {0, 0, 35});
    }
    for (const float x : {-0.4f, 0.4f}) body.RoundBox({0.12f, 1.3f, 0.14f}, 0.04f, trim.body, {x, kDie + 0.65f, 0});
    body.RoundBox({1.0f, 0.22f, 0.3f}, 0.06f, trim.body, {0, kDie + 1.35f, 0})
        .Box({1.02f, 0.05f, 0.31f}, trim.trim, {0, kDie + 1.3f, 0})
        .Sides(6)
        .Tube({{kit::kIntakeX, 0.9f, 0}, {-0.6f, 0.8f, 0}, {-0.3f, kDie + 0.1f, 0}}, 0.05f, kSteel);
    // The head's lowest face is 0.56 below its origin (0.54 plus half of 0.04). The travel below
    // relies on that number, so a taller or shorter head needs it changed there too.
    parts.head = Model()
                     .Sides(8)
                     .Cylinder(0.06f, 0.4f, kSteel, {0, -0.2f, 0})
                     .RoundBox({0.46f, 0.14f, 0.36f}, 0.04f, kRed, {0, -0.45f, 0})
                     .Box({0.4f, 0.04f, 0.3f}, kSlate, {0, -0.54f, 0});
    parts.headAt = {0, kDie + 1.24f, 0};
    // The drop from the head's underside to the die point: 1.86 - 0.56 - 0.70 = 0.6. The steel's
    // top is at 0.68, so the head stops 0.02 above it.
    parts.travel = parts.headAt.y - 0.56f - (kDie + 0.08f);
    parts.dieAt = {0, kDie + 0.08f, 0};
    return parts;
}

namespace {

/// A printing cabinet about its own middle: a bed, a gantry across it, glass walls behind and on the sides.
void PrintCabinet(Model& body, const kit::Trim& trim, float x, float bedTop) {
    // Only x is offset, so one printer can pass 0 and the other its two sides. The plinth isn't
    // drawn here; the body must already hold a frame at the same x.
    body.RoundBox({0.9f, bedTop - kit::kPlinthTop, 0.8f}, 0.05f, trim.body, {x, (bedTop + kit::kPlinthTop) / 2, 0})
        .Add(kit::Badge(trim, {x, 0.34f, -0.405f}));
    for (const float side : {-0.42f, 0.42f}) {
        for (const float z : {-0.36f, 0.36f}) {
            body.RoundBox({0.06f, 1.1f, 0.06f}, 0.02f, trim.trim, {x + side, bedTop + 0.55f, z});
        }
    }
    // An open frame on top, so that the head shows as it runs.
    for (const float z : {-0.36f, 0.36f})
        body.RoundBox({0.92f, 0.08f, 0.08f}, 0.03f, trim.body, {x, bedTop + 1.12f, z});
    for (const float side : {-0.42f, 0.42f}) {
        body.RoundBox({0.08f, 0.08f, 0.8f}, 0.03f, trim.body, {x + side, bedTop + 1.12f, 0});
    }
    // The gantry is 0.95 above the bed, and both printers put their head's origin at that same
    // height; change them together or the head leaves its rail.
    body.Box({0.8f, 0.02f, 0.7f}, kSlate, {x, bedTop + 0.01f, 0})
        .Sides(6)
        .Rod({x - 0.4f, bedTop + 0.95f, 0}, {x + 0.4f, bedTop + 0.95f, 0}, 0.025f, kChrome)
        .Rect({0.8f, 1.0f}, kGlass.WithAlpha(0.25f), {x, bedTop + 0.55f, 0.36f}, kToCamera);
}

// The origin is the top of the block, which hangs down from the gantry. The cone is flipped to
// point down, and its tip is 0.26 below the origin, so over a bed at 0.5 it ends at 1.19.
Model PrintHead(Color trade) {
    return Model()
        .RoundBox({0.2f, 0.16f, 0.2f}, 0.04f, kSlate, {0, -0.08f, 0})
        .Box({0.21f, 0.04f, 0.21f}, trade, {0, -0.02f, 0})
        .Sides(8)
        .Cone(0.05f, 0.015f, 0.1f, kGold, {0, -0.21f, 0}, {180, 0, 0})
        .Sphere(0.025f, kRed, {0.07f, -0.06f, -0.1f});
}

}  // namespace

LimbPrinterParts LimbPrinter(Color trade) {
    const kit::Trim trim = WhiteTrim(trade);
    LimbPrinterParts parts{kit::Frame(trim)};
    constexpr float kBed = 0.5f;
    PrintCabinet(parts.body, trim, 0, kBed);
    parts.body.Sides(6).Tube({{kit::kIntakeX, 0.9f, 0}, {-0.6f, 1.2f, 0.2f}, {-0.3f, kBed + 1.15f, 0.2f}}, 0.04f,
                             trim.metal);
    parts.head = PrintHead(trade);
    parts.headAt = {0, kBed + 0.95f, 0};
    // The gantry reaches 0.4 to each side and the head is about 0.1 from middle to edge, so a
    // sweep of 0.3 takes it right to the rail's end.
    parts.sweep = 0.3f;
    parts.bedAt = {0, kBed, 0};
    return parts;
}

TwinPrinterParts TwinPrinter() {
    kit::Trim trim = WhiteTrim(kGold);
    trim.body = kWhite;
    constexpr float kSide = 1.6f, kBed = 0.5f;
    TwinPrinterParts parts;
    // Both frames are alike and centred on zero; only the offsets below tell the two sides apart.
    const MachineBody left = kit::Frame(trim);
    const MachineBody right = kit::Frame(trim);
    parts.body.Add(Moved(left.body, {-kSide, 0, 0})).Add(Moved(right.body, {kSide, 0, 0}));
    // Moving the shapes left the frames' points behind, so each gets the same shift as its body.
    // The left side fills the ordinary intake and output, the right side the second pair.
    parts.intakeAt = left.intakeAt + Vec3{-kSide, 0, 0};
    parts.outputAt = left.outputAt + Vec3{-kSide, 0, 0};
    parts.secondIntakeAt = right.intakeAt + Vec3{kSide, 0, 0};
    parts.secondOutputAt = right.outputAt + Vec3{kSide, 0, 0};
    for (const float x : {-kSide, kSide}) PrintCabinet(parts.body, trim, x, kBed);
    // The gold furnace between the two, glowing through its door.
    parts.body.RoundBox({0.5f, 1.3f, 0.7f}, 0.08f, kSlate, {0, 0.77f, 0.1f})
        .RoundBox({0.3f, 0.3f, 0.02f}, 0.04f, kOrange, {0, 0.6f, -0.255f})
        .Extrude(StarOutline(0.1f), 0.03f, kGold, {0, 1.1f, -0.27f}, kToCamera)
        .Sides(8)
        .Cylinder(0.09f, 0.4f, kSteel, {0, 1.6f, 0.2f})
        .Shadow({0.6f, 0.8f}, {0, 0, 0.1f});
    parts.head = PrintHead(kGold);
    // One head model serves both sides and is placed once at each point.
    parts.headAt = {Vec3{-kSide, kBed + 0.95f, 0}, Vec3{kSide, kBed + 0.95f, 0}};
    parts.sweep = 0.3f;
    parts.bedAt = {Vec3{-kSide, kBed, 0}, Vec3{kSide, kBed, 0}};
    // Level with the middle of the orange door and slightly in front of it, so the glow isn't
    // buried in the casing.
    parts.furnaceAt = {0, 0.6f, -0.3f};
    // The cabinets' centres are 2 × 1.6 = 3.2 apart and 1.2 is added beyond each, making 5.6 wide.
    // The width follows the spacing if that changes.
    parts.footprint = {2 * kSide + 2.4f, 1.3f};
    return parts;
}

}  // namespace velmora::content::models
