#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace velmora::content {

/// A card that says in a line what to do, over a spot, facing the camera.
void AddHint(GameObject& parent, const std::string& text, const Vec3& at);

/// What a lesson shows over its spot: the bouncing arrow, the hint above it and the screen-edge arrow that leads
/// there. All three come and go together with the returned object, which starts switched off.
GameObject& AddPointer(GameObject& parent, const std::string& hint, const Vec3& tip = {0, 1.2f, 0});

}  // namespace velmora::content
