#pragma once

#include "content/models/Machines.h"

// What the machines share: their colours, the plinth with the intake and the output tray, and the golden scale-up.
// Machines are drawn at the basic size, for a footprint of 2.4 by 1.3, and the middle 1.2 along X is theirs.
namespace velmora::content::models::kit {

constexpr float kPlinthTop = 0.12f;
constexpr float kIntakeX = -0.86f;
constexpr float kTrayX = 0.86f;
constexpr float kTrayTop = 0.56f;

struct Trim {
    MachineGrade grade;
    /// The casing.
    Color body;
    /// Bands, rims and badges.
    Color trim;
    /// Rods, axles and dies.
    Color metal;
    /// The product, and the colour of the trade: what the machine works on.
    Color trade;
    bool golden() const { return grade == MachineGrade::Golden; }
};

/// A basic machine wears its trade's colour; a golden one is white and chrome with gold, and makes the gold product.
Trim TrimFor(MachineGrade grade, Color trade);

/// The plinth, an intake funnel on the left with its mouth `intakeHeight` up, and the output tray on the right.
MachineBody Frame(const Trim& trim, float intakeHeight = 1.1f);

/// A round badge facing the camera at `at`: a cross in the trade's colour, or a golden star.
Model Badge(const Trim& trim, Vec3 at);

/// How much bigger a machine of this grade is than the basic one.
constexpr float ScaleOf(MachineGrade grade) {
    return grade == MachineGrade::Golden ? 1.15f : 1.0f;
}

Model Scaled(const Model& model, float scale);

/// Scales the body and the attachment points that every machine has.
void Scale(MachineBody& parts, float scale);

}  // namespace velmora::content::models::kit
