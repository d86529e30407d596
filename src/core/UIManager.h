#pragma once

#include <string>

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
    /// Shown from a store purchase's start until it completes or fails.
    Required<GameObject> m_ProcessingObject;

    void MoneyTextUpdate(int value);
    void TicketTextUpdate(int value);
    void GemTextUpdate(int value);

    void ActivateProcessingLayer(const std::string& productId);
    void DisableProcessingLayer(const std::string& productId);
    void EnableTutorialMeniu();
    void DisableTutorialMeniu();
    Tutorials* ReturnTutorials() const { return m_Tutorials; }

private:
    void OnEnable() override;
};

}  // namespace velmora
