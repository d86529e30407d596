#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// The debug button that completes the current level.
class DebugUnlockLevel : public Component {
public:
    static inline Event<> m_DebugUnlockLevel;

    void UnlockLeve() { m_DebugUnlockLevel.Raise(); }
};

}  // namespace velmora
