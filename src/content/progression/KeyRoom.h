#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/floor/Fixture.h"
#include "engine/animation/AnimatorController.h"

namespace velmora::content {

/// How a barrier named "Lock" sinks into the floor from `restAt` on the trigger "Unlock", over `seconds`. Each of
/// `events` fires at its share of the way, 1 being the end.
ControllerPtr SinkingLock(Vec3 restAt, float height, float seconds,
                          const std::vector<std::pair<float, std::string>>& events);

/// The player level that opens the key room of a floor's level: the key that finishing a level hands out opens the
/// room of the next.
constexpr int KeyLevel(int floorLevel) {
    return floorLevel + 1;
}

/// A padlocked barrier across a doorway, opened by carrying in the key that finishing `level` hands out. Place it in
/// the doorway with -Z outwards, and name it as the room's `lockedBy`.
Fixture KeyDoor(int level, float width = 3);

}  // namespace velmora::content
