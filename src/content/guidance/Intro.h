#pragma once

#include <string>

#include "content/floor/Fixture.h"

namespace velmora::content {

/// Lengths are measured from the entrance, outwards.
struct IntroPlan {
    /// To the middle of the lane, which runs across the entrance; the taxi drives from left to right.
    float laneDistance = 8;
    /// To where the player gets out.
    float dropOffDistance = 5;
    /// The fixture of the entrance's automatic door, which stays shut while the lock is on; may be empty.
    std::string door{};
};

/// The very first play: the taxi ride, and the locked entrance that the player opens with the key. It stands in the
/// middle of the entrance's 3 m doorway, with the street on its -Z side, and starts the progression.
Fixture Intro(const IntroPlan& plan);

}  // namespace velmora::content
