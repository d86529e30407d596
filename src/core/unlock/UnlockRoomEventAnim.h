#pragma once

#include "engine/core/Component.h"

namespace velmora {

class UnlockRoom;

/// Relays the door animation's event to its room.
class UnlockRoomEventAnim : public Component {
public:
    Ref<UnlockRoom> m_UnlockRoom;

    /// Called by the door animation's event.
    void ActivateUnlock();
};

}  // namespace velmora
