#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "production/Tags.h"

namespace velmora {

/// The T on a volume with the given tag; none for any other volume.
template <class T>
T* Tagged(const Collider& volume, std::string_view tag) {
    return volume.HasTag(tag) ? volume.GetComponent<T>() : nullptr;
}

}  // namespace velmora
