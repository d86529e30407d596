#pragma once

#include "content/floor/Fixture.h"

namespace velmora::content {

/// A padlocked barrier across a doorway, opened by carrying in the key that finishing `level` hands out. Place it in
/// the doorway with -Z outwards, and name it as the room's `lockedBy`.
Fixture KeyDoor(int level, float width = 3);

}  // namespace velmora::content
