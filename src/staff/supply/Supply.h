#pragma once

#include "engine/core/GameObject.h"

namespace velmora::supply {

/// A scene reference that is set, not destroyed, and on.
inline bool Active(const Component* component) {
    return component && component->gameObject().activeInHierarchy();
}

}  // namespace velmora::supply
