#pragma once

#include "content/kit/Model.h"

namespace velmora::content {

/// A piece of scenery that does nothing. It stands on the origin with its front to the camera.
struct Prop {
    const char* name;
    /// Takes the colour of the room it stands in.
    Model (*model)(Color accent);
    /// The floor it blocks; none for what lies flat or stands against a wall.
    Vec2 footprint{0};
};

}  // namespace velmora::content
