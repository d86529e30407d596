#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// The bouncing arrow over a spot in the world.
class Arrow : public Component {
public:
    /// Shrinks it away and switches it off.
    void DisableArrow();

    /// Shrinks `arrow` away when it is a showing world arrow, and otherwise just switches it off.
    static void Hide(GameObject& arrow);

private:
    void OnCreate() override;
};

}  // namespace velmora
