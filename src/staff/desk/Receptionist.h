#pragma once

#include "engine/core/Component.h"

namespace velmora {

class ReceptionDeskManager;
class SaveableEntity;

/// Serves the reception desk in the player's place, from its first frame on. It is hired through its pad's event, and
/// takes no upgrades.
class Receptionist : public Component {
public:
    /// How long each visitor takes, handed to the desk every frame.
    float m_ClientServiceWaitTime = 2;
    /// Shown under the receptionist when hired.
    Ref<GameObject> m_UnlockParticals;
    int m_LevelWorker = 0;
    bool m_IsPurcharedWorker = false;
    /// The entity of the receptionist's object, saved at each hiring; none when it keeps no record.
    Ref<SaveableEntity> m_Saveable;

    void Upgrade();
    ReceptionDeskManager* desk() const { return m_ReceptionDesk; }

private:
    void OnFirstFrame() override { TakeOverDesk(); }
    void OnUpdate() override;

    /// The player's service trigger no longer meets the desk, and its timer shows for good.
    void TakeOverDesk();

    Ref<ReceptionDeskManager> m_ReceptionDesk;
};

}  // namespace velmora
