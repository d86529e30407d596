#pragma once

#include "engine/core/Component.h"

namespace velmora {

class Tutorials;
namespace ui {
class Text;
}

/// The HUD's currency counters, its movement hint, and the overlay that covers a store purchase.
class UIManager : public Component {
public:
    Required<Tutorials> m_Tutorials;
    Required<ui::Text> m_MoneyText, m_GemText, m_TicketText;
    /// Hidden while their count is 0.
    Required<GameObject> m_TicketHolder, m_GemHolder;
    Required<GameObject> m_ProcessingObject;

    void MoneyTextUpdate(int value);
    void TicketTextUpdate(int value);
    void GemTextUpdate(int value);

    void ActivateProcessingLayer();
    void DisableProcessingLayer();
    void EnableTutorialMeniu();
    void DisableTutorialMeniu();
};

}  // namespace velmora
