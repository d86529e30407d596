#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace velmora::content {

/// Every joint of a character at one instant, as Euler degrees. Pitch swings a limb back and leans the chest forward.
struct Stance {
    /// Moves the whole body, in an adult's metres.
    Vec3 offset{0};
    Vec3 hips{0};
    Vec3 chest{0};
    Vec3 head{0};
    Vec3 leftArm{0, 0, -12};
    Vec3 rightArm{0, 0, 12};
    Vec3 leftLeg{0};
    Vec3 rightLeg{0};
    /// The size of the soft shadow: 0 once off the floor.
    float shadow = 1;

    /// Sets the right arm, and the left as its mirror image.
    void SetArms(Vec3 right);
    void SetLegs(Vec3 right);
};

Stance Lerp(const Stance& from, const Stance& to, float t);

/// A movement: the stance at each phase from 0 to 1.
struct Motion {
    float seconds = 1;
    std::function<Stance(float phase)> at;
};

/// `Run`, `Scooter` and `Skates` play at their own pace; the others are made for 1 m/s and follow "MovementSpeed".
enum class Gait { Walk, Run, Trudge, Limp, Waddle, Scooter, Skates };
/// What the arms do on the way.
enum class Arms { Free, Carry, Push, Sweep, Cradle };
enum class Job { Examine, Type, Operate, Coach, Play };
enum class Posture { Stand, Sit, Recline, Lie };
/// What a patient does while at a spot.
enum class Pastime { Rest, Sleep, Eat, Paint, Dance, Dumbbells, Climb, Stride, StarJumps, Stretch, Balance };

Motion Standing(Gait gait, Arms arms);
Motion Moving(Gait gait, Arms arms);
Motion Working(Job job, Gait gait);
Motion Mopping(Gait gait);
Motion Passing(Pastime pastime, const Stance& pose);
/// A patient's jolt under first aid.
Motion Jolt(const Stance& pose);
/// Hops from one stance into another: sitting down, getting up.
Motion Hop(const Stance& from, const Stance& to, float seconds);

/// The posture with its seat, back or feet at `place`, turned by `yaw`.
Stance Posed(Posture posture, Vec3 place, float yaw);

}  // namespace velmora::content
