#pragma once

#include "core/upgrades/IUpgrade.h"
#include "engine/core/Component.h"

namespace velmora {

/// The janitor's room: once bought, its lock is gone.
class JanitorsRoom : public Component, public IUpgrade {
public:
    Ref<GameObject> m_LockObject;

    /// The live purchase leaves the room to the pad's own events.
    void IncressIndexUpgrade() override {}
    void ActivateOnStart() override;
};

}  // namespace velmora
