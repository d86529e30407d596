/*
 * Turns linear progress into eased progress. Each family is written once, as its ease-in; the call
 * operator splits the enumerator into family and direction and gets the other directions by
 * mirroring that one curve. Both ends are answered before any formula runs.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace velmora {
namespace {

// After Linear, the enumeration lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut };
constexpr int kDirections = 3;

// An ease-out of four parabolas that touch 1 where they meet: at t = 1 / 2.75 the first gives
// 7.5625 / 7.5625 = 1.
float Bounces(float t) {
    constexpr float kGravity = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [&](float apexTime, float apex) { return kGravity * std::pow(t - apexTime / kSpan, 2.0f) + apex; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, const Easing& tuning, float t) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Back:
            return t * t * ((tuning.overshoot + 1) * t - tuning.overshoot);
        case Family::Elastic: {
            // asin() takes at most 1, hence the floor; the shift it yields makes the curve land on
            // 1 at t = 1.
            const float amplitude = std::max(tuning.overshoot, 1.0f);
            const float period = tuning.period > 0 ? tuning.period : Easing::kDefaultPeriod;
            const float phase = (t - 1) * 2 * kPi / period - std::asin(1 / amplitude);
            return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
        }
        case Family::Bounce:
            return 1 - Bounces(1 - t);
    }
    return t;
}

}  // namespace

float Easing::operator()(float t) const {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // OutBack has index 13: 13 / 3 = 4 is Back, 13 % 3 = 1 is Out. Family and Direction must
    // therefore keep the order of Ease.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float at) { return EaseIn(static_cast<Family>(index / kDirections), *this, at); };
    switch (static_cast<Direction>(index % kDirections)) {
        case Direction::In:
            return in(t);
        case Direction::Out:
            return 1 - in(1 - t);
        case Direction::InOut:
            break;
    }
    // The halves meet at 0.5. Quad at t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace velmora
