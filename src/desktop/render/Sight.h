#pragma once

#include <optional>

#include "desktop/render/Frustum.h"

namespace velmora::desktop {

/// What one frame can see: through the camera and, when shadows are mapped, from the sun.
struct Sight {
    Vec3 eye;
    Quat orientation;
    Frustum camera;
    std::optional<Frustum> sun;

    bool SunTouches(const Box3& box) const { return sun && sun->Touches(box); }
};

}  // namespace velmora::desktop
