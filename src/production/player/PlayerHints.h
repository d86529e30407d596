#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

namespace ui {
class Text;
}

/// The speech bubble over the player's head, on the bubble's own object. A hint on show is not replaced by another.
class PlayerHints : public Component {
public:
    Required<ui::Text> m_Text;

    /// Shows the text until DisableLabel().
    void LabelActivation(const std::string& text);
    void LabelActivationWithDisapear(const std::string& text);
    void DisableLabel();

private:
    bool m_Activated = false;
    Tween timeout_;
};

}  // namespace velmora
