#pragma once

#include "desktop/gl/GlProgram.h"

namespace velmora::desktop {

/// The direction towards the sun: high on the left, and behind the camera so that the sides in view are lit.
inline const Vec3 kTowardsSun = glm::normalize(Vec3(-0.41f, 0.78f, -0.47f));

/// The programs that draw a Batch. Light is worked out for each vertex, which keeps a software driver's pixels cheap.
struct Shaders {
    Shaders();

    GlProgram lit;
    GlProgram litWithShadowMap;
    GlProgram depthOnly;
};

}  // namespace velmora::desktop
