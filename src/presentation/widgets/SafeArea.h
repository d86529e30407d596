#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// Keeps a HUD element clear of the cut-out at the top of the screen.
class SafeArea : public Component {
public:
    enum class Type { MoveDown, ResizeFromTop };

    Type type = Type::MoveDown;
    /// How much of a cut-out the element already leaves room for, in canvas units.
    float ignoredSafeAreaSize = 0;
    float offsetMultiplier = 1;

private:
    void OnFirstFrame() override;
};

}  // namespace velmora
