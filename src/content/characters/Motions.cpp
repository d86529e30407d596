/*
 * Turns a phase from 0 to 1 into the joint angles of a whole character, for walking, idling,
 * working, pastimes, jolts and hops. Most movements start from Bearing or from a pose the caller
 * passes in, and add or overwrite joints on top. The order matters: steps or breath go in first,
 * and UseArms comes last because it overwrites chest, head and arms. Each Motion returned holds a
 * length in seconds and a lambda with its own copies of the arguments, so it keeps no state
 * between calls and can be sampled at any phase.
 */
#include "content/characters/Motions.h"

#include <algorithm>
#include <cmath>

#include "content/characters/Body.h"

namespace velmora::content {
namespace {

constexpr float kBreathSeconds = 2.6f;
constexpr float kScooterDeck = 0.17f;
constexpr float kSkateHeight = 0.1f;
/// From the hip joint to the seat of the trousers, and to the back.
constexpr float kSeatDepth = 0.09f;
constexpr float kBackDepth = 0.17f;

// Keep `cycles` whole in a looping movement: phase 1 then gives the same value as phase 0, and the
// loop has no jump at its seam.
float Wave(float phase, float cycles = 1) {
    return std::sin(2 * kPi * phase * cycles);
}

/// 0 to 1 and back.
float Pulse(float phase, float cycles = 1) {
    return 0.5f - 0.5f * std::cos(2 * kPi * phase * cycles);
}

bool IsRide(Gait gait) {
    return gait == Gait::Scooter || gait == Gait::Skates;
}

/// How someone of that gait holds themselves, before any step.
Stance Bearing(Gait gait) {
    Stance stance;
    stance.head.x = -6;
    if (gait == Gait::Trudge || gait == Gait::Limp) {
        stance.chest.x = 9;
        stance.head = {-12, 0, 5};
        stance.rightArm = {-48, -52, 10};
    } else if (gait == Gait::Waddle) {
        stance.chest.x = -6;
        stance.head.x = 0;
        stance.SetArms({-42, 0, 22});
    } else if (gait == Gait::Scooter) {
        stance.offset.y = kScooterDeck;
        stance.SetArms({-72, 0, 0});
        stance.leftLeg = {-10, 0, 7};
        stance.rightLeg = {12, 0, -7};
    } else if (gait == Gait::Skates) {
        stance.offset.y = kSkateHeight;
        stance.SetArms({0, 0, 24});
    }
    return stance;
}

// Assigns instead of adding, so the breath or stride already in these joints is replaced. Carry
// and Push set only the head's pitch, which lets its turn and tilt from walking live on.
void UseArms(Stance& stance, Arms arms, float phase) {
    switch (arms) {
        case Arms::Free:
            break;
        case Arms::Carry:
            stance.chest = {-3, 0, 0};
            stance.head.x = -4;
            stance.SetArms({-76, -6, 0});
            break;
        case Arms::Push:
            stance.chest = {14, 0, 0};
            stance.head.x = -18;
            stance.SetArms({-92, 0, 0});
            break;
        case Arms::Sweep:
            stance.chest = {12, 26 * Wave(phase), 0};
            stance.head = {-8, -14 * Wave(phase), 0};
            stance.rightArm = {-52, -30, 0};
            stance.leftArm = {-72, 34, 0};
            break;
        case Arms::Cradle:
            stance.chest = {-3, 6 * Wave(phase), 0};
            stance.head = {8, 0, 8};
            stance.SetArms({-66, -30, 0});
            break;
    }
}

// One full cycle of two steps. The swings, lean and sway are degrees, and the swings go that far
// to either side of the bearing.
struct Stride {
    float seconds;
    float legSwing;
    float armSwing;
    float bounce;
    float lean;
    float sway;
};

Stride StrideOf(Gait gait) {
    switch (gait) {
        case Gait::Run:
            return {0.5f, 50, 58, 0.07f, 9, 2};
        case Gait::Trudge:
            return {1.15f, 28, 16, 0.025f, 2, 4};
        case Gait::Limp:
            return {1.2f, 30, 14, 0.03f, 2, 8};
        case Gait::Waddle:
            return {1.1f, 24, 0, 0.02f, 0, 8};
        // With no leg swing both feet stay planted on the deck, and with no arm swing the hands
        // stay put and the chest does not twist.
        case Gait::Scooter:
            return {0.9f, 0, 0, 0.008f, 8, 1.5f};
        case Gait::Skates:
            return {0.9f, 24, 42, 0.02f, 18, 9};
        case Gait::Walk:
            break;
    }
    return {1.25f, 36, 34, 0.04f, 3, 2};
}

// Adds to the stance it is given, so a bent arm swings about its bent position. The left leg moves
// with the right arm, against the other pair. The bounce runs at double rate, once per step: a
// runner is 0.07 up at phases 0.25 and 0.75, and down again at 0 and 0.5.
Stance Stepping(Stance stance, const Stride& stride, float phase) {
    const float swing = Wave(phase);
    stance.offset.y += stride.bounce * Pulse(phase, 2);
    stance.hips.z += stride.sway * swing;
    stance.chest += Vec3{stride.lean, stride.armSwing * 0.14f * swing, 0};
    stance.head += Vec3{-stride.lean, stride.armSwing * -0.12f * swing, stride.sway * -0.5f * swing};
    stance.leftLeg.x += stride.legSwing * swing;
    stance.rightLeg.x -= stride.legSwing * swing;
    stance.leftArm.x -= stride.armSwing * swing;
    stance.rightArm.x += stride.armSwing * swing;
    return stance;
}

Stance Breathing(Stance stance, float phase) {
    stance.chest.x -= 2 * Pulse(phase);
    stance.head += Vec3{2 * Pulse(phase), 7 * Wave(phase), 0};
    stance.leftArm.z -= 4 * Pulse(phase);
    stance.rightArm.z += 4 * Pulse(phase);
    return stance;
}

Stance AtWork(Stance stance, Job job, float phase) {
    const float quick = Wave(phase, 3);
    switch (job) {
        case Job::Examine:
            stance.chest = {8, 5 * Wave(phase), 0};
            stance.head = {-6 + 9 * Pulse(phase, 2), 0, 7 * Wave(phase)};
            stance.leftArm = {-70, 24, 0};
            stance.rightArm = {-78 + 9 * quick, -26 + 12 * Wave(phase, 2), 0};
            break;
        case Job::Type:
            stance.chest.x = 8;
            stance.head = {-8, 9 * Wave(phase), 0};
            stance.leftArm = {-76 + 12 * quick, 10, 0};
            stance.rightArm = {-76 - 12 * quick, -10, 0};
            break;
        case Job::Operate:
            stance.chest = {18, 9 * Wave(phase), 0};
            stance.head.x = -8;
            stance.leftArm = {-88 + 10 * Wave(phase, 2), 22, 0};
            stance.rightArm = {-96 + 18 * quick, -18 + 14 * Wave(phase), 0};
            break;
        case Job::Coach:
            stance.offset.y += 0.1f * Pulse(phase, 2);
            // Both arms take the swing with the same sign, so they are not mirrored: at the wave's
            // peak the left is at -145 and the right at 45, half a cycle later -45 and 145.
            stance.leftArm = {-20, 0, -95 - 50 * Wave(phase)};
            stance.rightArm = {-20, 0, 95 - 50 * Wave(phase)};
            break;
        case Job::Play:
            stance.chest = {10, 0, 12 * Wave(phase)};
            stance.head = {-12, 0, 10 * Wave(phase)};
            stance.SetArms({-95, -8 + 30 * Wave(phase, 2), 0});
            break;
    }
    return stance;
}

// Works on the pose the patient already holds, so joints that a case leaves alone, such as a
// sitting eater's legs, stay as they were.
Stance Occupied(Stance stance, Pastime pastime, float phase) {
    switch (pastime) {
        case Pastime::Rest:
            stance.leftLeg.x += 5 * Wave(phase);
            stance.rightLeg.x -= 5 * Wave(phase);
            return Breathing(stance, phase);
        case Pastime::Sleep:
            stance.chest.x += 3 * Pulse(phase);
            stance.head.y = 28;
            break;
        case Pastime::Eat:
            stance.leftArm = {-72, 14, 0};
            stance.rightArm = {-72 - 48 * Pulse(phase), -14 - 22 * Pulse(phase), 0};
            stance.head.x += 8 * Pulse(phase, 3);
            break;
        case Pastime::Paint:
            stance.rightArm = {-100 + 22 * Wave(phase, 2), 20 * Wave(phase), 0};
            stance.leftArm = {-55, -20, 0};
            stance.head.z = 9 * Wave(phase);
            break;
        case Pastime::Dance:
            stance.chest.z = 10 * Wave(phase);
            stance.head += Vec3{10 * Pulse(phase, 2), 0, 12 * Wave(phase)};
            stance.leftArm = {-25, 0, -115 + 28 * Wave(phase)};
            stance.rightArm = {-25, 0, 115 + 28 * Wave(phase)};
            break;
        case Pastime::Dumbbells:
            stance.leftArm = {-80 + 55 * Wave(phase), -12, 0};
            stance.rightArm = {-80 - 55 * Wave(phase), 12, 0};
            stance.chest.y = -8 * Wave(phase);
            break;
        case Pastime::Climb:
            stance.SetArms({-135, 18, 0});
            stance.SetLegs({-30, 0, 0});
            // Stepping never reads the stride's seconds, so the leading 1 only fills the field;
            // Passing sets the pace. The legs swing between -60 and 0.
            return Stepping(stance, {1, 30, 22, 0.12f, 0, 3}, phase);
        case Pastime::Stride:
            stance.SetArms({-25, 0, 48});
            return Stepping(stance, {1, 28, 6, 0.03f, 4, 6}, phase);
        case Pastime::StarJumps:
            // Two hops per cycle: the feet are down at phase 0 with the limbs together, and down
            // again at 0.5 with the arms at 135 and the legs at 26.
            stance.offset.y += 0.16f * Pulse(phase, 2);
            stance.SetArms({0, 0, 15 + 120 * Pulse(phase)});
            stance.SetLegs({0, 0, 26 * Pulse(phase)});
            break;
        case Pastime::Stretch:
            stance.SetArms({0, 0, 128});
            stance.SetLegs({0, 0, 16});
            stance.chest.z = 26 * Wave(phase);
            break;
        case Pastime::Balance:
            stance.SetArms({0, 0, 90});
            stance.rightLeg = {62, 0, 8};
            stance.chest = {28, 0, 9 * Wave(phase)};
            stance.head.x = -32;
            break;
    }
    return stance;
}

}  // namespace

void Stance::SetArms(Vec3 right) {
    rightArm = right;
    leftArm = {right.x, -right.y, -right.z};
}

void Stance::SetLegs(Vec3 right) {
    rightLeg = right;
    leftLeg = {right.x, -right.y, -right.z};
}

// Blends each angle as a plain number, so a yaw going from 170 to -170 turns through 0. A joint
// added to Stance has to join this list too, or it stays at its default in the result.
Stance Lerp(const Stance& from, const Stance& to, float t) {
    Stance stance;
    for (const auto joint : {&Stance::offset, &Stance::hips, &Stance::chest, &Stance::head, &Stance::leftArm,
                             &Stance::rightArm, &Stance::leftLeg, &Stance::rightLeg}) {
        stance.*joint = glm::mix(from.*joint, to.*joint, t);
    }
    stance.shadow = glm::mix(from.shadow, to.shadow, t);
    return stance;
}

Motion Standing(Gait gait, Arms arms) {
    if (arms == Arms::Sweep) return Mopping(gait);
    return {kBreathSeconds, [=](float phase) {
                Stance stance = Breathing(Bearing(gait), phase);
                UseArms(stance, arms, phase);
                return stance;
            }};
}

Motion Moving(Gait gait, Arms arms) {
    const Stride stride = StrideOf(gait);
    return {stride.seconds, [=](float phase) {
                Stance stance = Stepping(Bearing(gait), stride, phase);
                // Shrinks the right leg's swing from 30 to 9 degrees and holds it forward, between
                // -23 and -5, while the left keeps its full swing.
                if (gait == Gait::Limp) stance.rightLeg.x = -14 + stance.rightLeg.x * 0.3f;
                if (gait == Gait::Skates) {
                    // The legs take turns pushing outwards: when the left is 28 degrees out the
                    // right is straight, and half a cycle later the other way round.
                    stance.leftLeg.z = -14 - 14 * Wave(phase);
                    stance.rightLeg.z = 14 - 14 * Wave(phase);
                }
                UseArms(stance, arms, phase);
                return stance;
            }};
}

Motion Working(Job job, Gait gait) {
    return {1.2f, [=](float phase) { return AtWork(Bearing(gait), job, phase); }};
}

Motion Mopping(Gait gait) {
    return {0.7f, [=](float phase) {
                Stance stance = Bearing(gait);
                if (!IsRide(gait)) stance.SetLegs({0, 0, 9});
                UseArms(stance, Arms::Sweep, phase);
                return stance;
            }};
}

Motion Passing(Pastime pastime, const Stance& pose) {
    const bool calm = pastime == Pastime::Rest || pastime == Pastime::Sleep || pastime == Pastime::Stretch;
    return {calm ? kBreathSeconds : 1.1f, [=](float phase) { return Occupied(pose, pastime, phase); }};
}

Motion Jolt(const Stance& pose) {
    return {0.7f, [=](float phase) {
                // Two kicks, the second weaker: 0.875 at phase 0.25 and 0.625 at 0.75. It is 0 at
                // both ends.
                const float kick = Pulse(phase, 2) * (1 - phase / 2);
                Stance stance = pose;
                stance.offset.y += 0.2f * kick;
                stance.chest.x += 22 * kick;
                // Only the pose's right limbs are read and the left become their mirror images,
                // which fits poses with matching sides, such as those from Posed.
                stance.SetArms(pose.rightArm + Vec3{-70, 0, 35} * kick);
                stance.SetLegs(pose.rightLeg + Vec3{-45, 0, 10} * kick);
                return stance;
            }};
}

Motion Hop(const Stance& from, const Stance& to, float seconds) {
    // Longer hops go higher up to a cap: 0.8 m apart gives 0.2, and from 1.2 m on it stays 0.3.
    const float height = std::min(0.3f, 0.25f * Distance(from.offset, to.offset));
    return {seconds, [=](float phase) {
                Stance stance = Lerp(from, to, glm::smoothstep(0.0f, 1.0f, phase));
                stance.offset.y += height * Pulse(phase);
                return stance;
            }};
}

Stance Posed(Posture posture, Vec3 place, float yaw) {
    Stance stance = Bearing(Gait::Walk);
    stance.offset = place;
    stance.hips.y = yaw;
    stance.shadow = place == kZero && posture == Posture::Stand ? 1 : 0;
    switch (posture) {
        case Posture::Stand:
            break;
        case Posture::Sit:
            // Drops the body by the hip height and lifts it by the seat's depth, so the hip joint
            // ends 0.09 above `place` and the trousers touch it. Lying does the same with the
            // depth of the back.
            stance.offset.y += kSeatDepth - kHipHeight;
            stance.SetLegs({-68, 6, 0});
            stance.SetArms({-34, 0, 10});
            break;
        case Posture::Recline:
            stance.offset.y += kSeatDepth - kHipHeight;
            stance.hips.x = -38;
            stance.head.x = 12;
            stance.SetLegs({-48, 4, 0});
            stance.SetArms({-14, 0, 16});
            break;
        case Posture::Lie:
            stance.offset.y += kBackDepth - kHipHeight;
            stance.hips.x = -90;
            stance.chest.x = 6;
            stance.head.x = 28;
            stance.SetLegs({-2, 0, 4});
            stance.SetArms({-4, 0, 14});
            break;
    }
    return stance;
}

}  // namespace velmora::content
