#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// The one way in which things appear and disappear. Both kill the target's other tweens first.
namespace velmora {

inline constexpr float kPopSeconds = 0.3f;

struct PopOptions {
    float from = 0;  ///< The scale to grow from.
    float lift = 0;  ///< When set, it grows this far above its place and then bounces down.
    float seconds = kPopSeconds;
    float delay = 0;
};

/// Switches the object on and grows it to scale 1 with an overshoot.
Tween PopIn(Transform& target, const PopOptions& options = {});

/// Shrinks the object to nothing and then switches it off.
Tween PopOut(Transform& target, float seconds = kPopSeconds);

}  // namespace velmora
