#pragma once

#include "engine/core/Engine.h"

/// The game's only clocks, in seconds since the engine started. Game time is scaled; real time is not.
namespace velmora::Time {

inline constexpr float kPhysicsStep = 0.02f;
/// Sums of frame times drift by rounding; a deadline this near counts as reached.
inline constexpr double kTolerance = 1e-5;

/// The game time of this frame; inside a physics step, that step.
inline float delta() {
    return Engine::Current().clock().delta;
}

inline float realDelta() {
    return Engine::Current().clock().realDelta;
}

inline double now() {
    return Engine::Current().clock().now;
}

inline double realNow() {
    return Engine::Current().clock().realNow;
}

inline std::uint64_t frame() {
    return Engine::Current().clock().frame;
}

inline float scale() {
    return Engine::Current().clock().scale;
}

inline void SetScale(float scale) {
    Engine::Current().clock().scale = scale;
}

}  // namespace velmora::Time
