/*
 * Builds the tweens that write a transform's position, rotation and scale. World and local
 * variants share one helper that takes a Space, and plain moves are jumps without arcs. Making a
 * tween reads nothing from the target: start values are captured when its begin function runs,
 * after the delay, and the closure that returns then writes the pose for each progress value.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace velmora::tween {
namespace {

/// Reads and writes a pose either in the world or relative to the parent.
struct Space {
    Vec3 position() const { return local ? target->localPosition() : target->position(); }
    Quat rotation() const { return local ? target->localRotation() : target->rotation(); }
    void SetPosition(const Vec3& to) const { local ? target->SetLocalPosition(to) : target->SetPosition(to); }
    void SetRotation(const Quat& to) const { local ? target->SetLocalRotation(to) : target->SetRotation(to); }

    Transform* target;
    bool local;
};

Tween JumpIn(Space space, const Vec3& to, float height, int jumps, float seconds) {
    return Make(*space.target, seconds, [=]() -> Apply {
        return [=, from = space.position()](float t) {
            // Back and elastic eases leave 0..1, so progress is clamped for the arcs, though not
            // for the line. With 2 jumps, t = 0.25 gives arc = 0.5 and a lift of 4 * height * 0.25
            // = height.
            const float arc = glm::fract(Clamp01(t) * static_cast<float>(jumps));
            space.SetPosition(t == 1 ? to : Lerp(from, to, t) + kUp * (4 * height * arc * (1 - arc)));
        };
    });
}

Tween MoveAxisIn(Space space, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // Read afresh on each update, so that what others wrote to the remaining two axes is kept.
        Vec3 position = space.position();
        position[axis] = value;
        space.SetPosition(position);
    };
    return To(
        *space.target, [=] { return space.position()[axis]; }, set, to, seconds);
}

Tween RotateIn(Space space, const Quat& to, float seconds) {
    return Make(*space.target, seconds, [=]() -> Apply {
        return [=, from = space.rotation()](float t) {
            // Ending on `to` itself leaves no rounding error; on the way, normalizing keeps the
            // quaternion at unit length.
            space.SetRotation(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
        };
    });
}

}  // namespace

Tween Move(Transform& target, const Vec3& position, float seconds) {
    // Zero jumps hold the arc at 0, which cancels the lift and leaves the straight line.
    return Jump(target, position, 0, 0, seconds);
}

Tween LocalMove(Transform& target, const Vec3& localPosition, float seconds) {
    return LocalJump(target, localPosition, 0, 0, seconds);
}

Tween MoveAxis(Transform& target, int axis, float value, float seconds) {
    return MoveAxisIn({&target, false}, axis, value, seconds);
}

Tween LocalMoveAxis(Transform& target, int axis, float value, float seconds) {
    return MoveAxisIn({&target, true}, axis, value, seconds);
}

Tween Jump(Transform& target, const Vec3& position, float height, int jumps, float seconds) {
    return JumpIn({&target, false}, position, height, jumps, seconds);
}

Tween LocalJump(Transform& target, const Vec3& localPosition, float height, int jumps, float seconds) {
    return JumpIn({&target, true}, localPosition, height, jumps, seconds);
}

Tween Scale(Transform& target, const Vec3& localScale, float seconds) {
    const auto get = [&target] { return target.localScale(); };
    const auto set = [&target](const Vec3& scale) { target.SetLocalScale(scale); };
    return To(target, get, set, localScale, seconds);
}

Tween Scale(Transform& target, float localScale, float seconds) {
    return Scale(target, Vec3(localScale), seconds);
}

Tween PunchScale(Transform& target, const Vec3& amount, float seconds) {
    constexpr float kSwings = 3;
    const auto begin = [&target, amount]() -> Apply {
        return [&target, amount, rest = target.localScale()](float t) {
            // The sine makes three half swings: out, in and out again. At t = 1/6 it peaks at 1
            // and the scale is off by 5/6 of `amount`; the factor 1 - t fades this to nothing at
            // the end.
            target.SetLocalScale(rest + amount * (std::sin(t * kSwings * kPi) * (1 - t)));
        };
    };
    // The default OutQuad would crowd the swings into the beginning.
    return Make(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(Transform& target, const Quat& rotation, float seconds) {
    return RotateIn({&target, false}, rotation, seconds);
}

Tween LocalRotate(Transform& target, const Quat& localRotation, float seconds) {
    return RotateIn({&target, true}, localRotation, seconds);
}

Tween Spin(Transform& target, const Vec3& degrees, float seconds) {
    return Make(target, seconds, [&target, degrees]() -> Apply {
        return [&target, degrees, from = target.localRotation()](float t) {
            // The angles are scaled before they become a rotation, so 720 degrees passes 180 at t
            // = 0.25, where a slerp between the end poses would not turn at all. Multiplying on
            // the right applies the turn in the object's own frame.
            target.SetLocalRotation(from * Euler(degrees * t));
        };
    });
}

}  // namespace velmora::tween
