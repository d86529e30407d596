#pragma once

#include <string>

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The fill bar and the short text of a world label; a label may have either or both.
class UIBarTimer : public Component {
public:
    Ref<ui::Image> m_TimerImage;
    Ref<ui::Text> m_Text;

    /// Sets the fill, 0 to 1; it does not add.
    void IncreaseTimerFillAmount(float fraction);
    void ResetFillAmountImage() { IncreaseTimerFillAmount(0); }
    void EnableDisableObject(bool active);
    void SetText(int number) { SetTextString(std::to_string(number)); }
    void SetTextString(const std::string& text);
};

}  // namespace velmora
