#pragma once

#include <array>

#include "content/kit/Model.h"

// The ground floor's production machines. Each stands on the origin with its front towards -Z, is fed through an
// intake on its left (-X) and puts what it makes on a tray on its right (+X). Its moving parts are models of their
// own, each with its origin on its pivot, to be attached at the point its parts name, in the body's frame.
namespace velmora::content::models {

enum class MachineGrade {
    Basic,
    /// The upgrade: bigger, white and chrome with gold trim and a star, with the same parts in the same roles.
    Golden,
};

/// The floor a machine blocks, as (x, z) about its origin.
constexpr Vec2 MachineFootprint(MachineGrade grade) {
    return grade == MachineGrade::Golden ? Vec2{2.75f, 1.5f} : Vec2{2.4f, 1.3f};
}

/// What every machine has.
struct MachineBody {
    /// Everything that stands still, its shadow included.
    Model body;
    /// The mouth of the intake, where ingredients drop in.
    Vec3 intakeAt;
    /// The middle of the output tray's floor, where finished products are put.
    Vec3 outputAt;
    /// The floor it blocks, when it is not its grade's.
    Vec2 footprint{};
};

/// A tablet press: a hopper feeds a die under a piston, and pressed pills slide down a chute onto the tray.
struct PillPressParts : MachineBody {
    /// Hangs from its origin; it strikes the die when moved down by `pistonTravel`.
    Model piston;
    Vec3 pistonAt;
    float pistonTravel;
    /// The chute's lower mouth, where each pill comes out.
    Vec3 chuteAt;
};
PillPressParts PillPress(MachineGrade grade);

/// A glass mixing tank: the liquid fills it from below, a paddle stirs it, and a spout pours into bottles on the tray.
struct SyrupMixerParts : MachineBody {
    /// Stands on its origin, at its full height; scale it along Y from 0 (empty) to 1 (full).
    Model liquid;
    Vec3 liquidAt;
    /// Hangs from its origin on the tank's axis; it turns about Y.
    Model paddle;
    Vec3 paddleAt;
    /// The spout's mouth, where the syrup pours out.
    Vec3 spoutAt;
};
SyrupMixerParts SyrupMixer(MachineGrade grade);

/// A winding bench: thread runs in on the left, and a belt carries the gauze between two rollers to the tray.
struct BandageRollerParts : MachineBody {
    /// Centred on its origin, its axis along Z; it turns about Z. Both rollers are this one model.
    Model roller;
    std::array<Vec3, 2> rollerAt;
    /// Where a finished roll leaves the belt.
    Vec3 beltEndAt;
};
BandageRollerParts BandageRoller(MachineGrade grade);

/// A filling station: a carousel of syringes turns under a plunger that moves down to fill each one.
struct SyringeFillerParts : MachineBody {
    /// Lies on its origin, at the middle of its top; it turns about Y, a sixth of a turn per syringe.
    Model carousel;
    Vec3 carouselAt;
    /// Hangs from its origin; it reaches the syringe under it when moved down by `plungerTravel`.
    Model plunger;
    Vec3 plungerAt;
    float plungerTravel;
};
SyringeFillerParts SyringeFiller(MachineGrade grade);

}  // namespace velmora::content::models
