#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace velmora::tween {

Tween Move(Transform& target, const Vec3& position, float seconds);
Tween LocalMove(Transform& target, const Vec3& localPosition, float seconds);
/// Moves along one axis (0, 1 or 2) and leaves the others to whoever else moves them.
Tween MoveAxis(Transform& target, int axis, float value, float seconds);
Tween LocalMoveAxis(Transform& target, int axis, float value, float seconds);

/// Travels in `jumps` arcs, each `height` above the straight line.
Tween Jump(Transform& target, const Vec3& position, float height, int jumps, float seconds);
Tween LocalJump(Transform& target, const Vec3& localPosition, float height, int jumps, float seconds);

Tween Scale(Transform& target, const Vec3& localScale, float seconds);
Tween Scale(Transform& target, float localScale, float seconds);
/// Swells by `amount` and wobbles back to the scale it had.
Tween PunchScale(Transform& target, const Vec3& amount, float seconds);

/// Along the shorter arc.
Tween Rotate(Transform& target, const Quat& rotation, float seconds);
Tween LocalRotate(Transform& target, const Quat& localRotation, float seconds);
/// Turns about its own axes by these angles, which may exceed a full turn.
Tween Spin(Transform& target, const Vec3& degrees, float seconds);

}  // namespace velmora::tween
