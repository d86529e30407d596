#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Text;
}

/// One milestone's claim button in the event panel.
class MilestoneButton : public Component {
public:
    /// The milestone it pays, 0 to 2.
    int m_IDButton = 0;
    Required<ui::Text> m_MilestoneText;
    /// The patients it needs, where shown.
    Ref<ui::Text> m_PatientsText;
    /// Shown while it can be claimed.
    Required<GameObject> m_MilestoneTakeCash;
    /// Shown once paid.
    Required<GameObject> m_MilestoneCashTakedVisual;

    void Init(std::function<void(int)> handler) { m_Handler = std::move(handler); }
    /// The press: claims only while it can.
    void Button();
    void SetupTakeCashVisual(bool canTake);
    void SetupCashTakedVisual(bool taken);
    void SetupMilestoneText(int cash);
    void SetupMilestonePatients(int patients);

private:
    std::function<void(int)> m_Handler;
    bool m_CanTakeCash = false;
};

/// The event's scene marker. It carries nothing.
class EmergencyCallManager : public Component {};

}  // namespace velmora
