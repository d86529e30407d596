#pragma once

#include <array>

#include "content/models/Machines.h"

// The second floor's production machines, on the same plinth as the ground floor's: fed on the left, emptied on
// the right. Each has the moving parts that show its trade at work.
namespace velmora::content::models {

/// A stirred vessel of ointment on a drum, with a filler nozzle over the tray.
struct OintmentMixerParts : MachineBody {
    /// Stands on its origin at its full height; its level follows the liquid's "_Fill".
    Model liquid;
    Vec3 liquidAt;
    /// Hangs from its origin; it turns about Y.
    Model stirrer;
    Vec3 stirrerAt;
    /// The nozzle's mouth.
    Vec3 nozzleAt;
};
OintmentMixerParts OintmentMixer(Color ointment);

/// A dye bath with two rollers that draw the gauze through, a paint bottle over it and a tool box on the side.
struct DressingDyerParts : MachineBody {
    /// Centred on its origin, its axis along Z; it turns about Z.
    Model roller;
    std::array<Vec3, 2> rollerAt;
    /// The paint bottle's liquid, standing on its origin.
    Model paint;
    Vec3 paintAt;
    /// Where the rolls stand inside the machine, in a row.
    std::array<Vec3, 3> rollsAt;
    /// Where the tool box of rolls tips out, beside the intake.
    Vec3 toolBoxAt;
    Vec3 exitAt;
};
DressingDyerParts DressingDyer();

/// A tank on legs that fills drip bags through two droppers, fed by two bottles hanging upside down.
struct DripFillerParts : MachineBody {
    /// Each stands on its origin; their levels follow "_Fill".
    Model tankLiquid;
    Vec3 tankAt;
    Model bottleLiquid;
    std::array<Vec3, 2> bottleAt;
    Model dropperLiquid;
    std::array<Vec3, 2> dropperAt;
    Vec3 exitAt;
};
DripFillerParts DripFiller(Color drip);

/// A stamping press: a head comes down on a die, and the tool box slides out to the tray.
struct ToolPressParts : MachineBody {
    /// Hangs from its origin; it strikes the die when moved down by `travel`.
    Model head;
    Vec3 headAt;
    float travel;
    Vec3 dieAt;
};
ToolPressParts ToolPress();

/// A printer: a glass cabinet whose print head runs along a gantry over the bed, and the bed lowers as it prints.
struct LimbPrinterParts : MachineBody {
    /// Hangs from its origin; it sweeps along X by ±`sweep`.
    Model head;
    Vec3 headAt;
    float sweep;
    Vec3 bedAt;
};
LimbPrinterParts LimbPrinter(Color trade);

/// The gold printer: two printing cabinets either side of a gold furnace. The first side is fed on the far left and
/// emptied left of the middle; the second is fed right of the middle and emptied on the far right.
struct TwinPrinterParts : MachineBody {
    Model head;
    std::array<Vec3, 2> headAt;
    float sweep;
    std::array<Vec3, 2> bedAt;
    Vec3 secondIntakeAt;
    Vec3 secondOutputAt;
    /// The furnace's glow, which lights while it works.
    Vec3 furnaceAt;
    Vec2 footprint;
};
TwinPrinterParts TwinPrinter();

}  // namespace velmora::content::models
