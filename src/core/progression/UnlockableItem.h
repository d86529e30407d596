#pragma once

#include "core/progression/IUnlock.h"
#include "engine/core/GameObject.h"

namespace velmora {

/// Marks an object as a progression step; the step itself is the IUnlock beside it.
class UnlockableItem : public Component {
public:
    /// Counts towards the stars that its level needs.
    bool m_GiveStars = false;
    /// A debug jump counts it as a purchase.
    bool m_DebugCountIncrease = true;

    /// None only for a mere prerequisite, which then counts as bought.
    Ref<IUnlock> step() const { return GetComponent<IUnlock>(); }
    bool bought() const { return !step() || step()->IsUnlcokedArea(); }
};

}  // namespace velmora
