#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// The bouncing arrow over a spot in the world.
class Arrow : public Component {
public:
    /// Shrinks it away and switches it off.
    void DisableArrow();

private:
    void OnCreate() override;
};

}  // namespace velmora
