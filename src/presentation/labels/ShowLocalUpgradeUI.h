#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// On a worker's upgrade trigger: the worker's upgrade label, shown while the player is near.
class ShowLocalUpgradeUI : public Component {
public:
    Required<Transform> m_LocalUpgradeWorkerUi;
    EventList m_OnActivatePanel;
    EventList m_OnDisablePanel;

    /// Each acts once until the other is called.
    void ActivateUIPanel();
    void DiActivateUIPanel();

private:
    bool m_Activated = false;
};

}  // namespace velmora
