#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace velmora::ui {

/// Rich text (see ParseRichText), centred in its rectangle's height. It shrinks rather than spill out of it.
class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 24;
    Align align = Align::Center;
    /// Breaks lines between words before it shrinks.
    bool wrap = false;
    /// Leads the first line like a large character, so that a price and its coin are centred together.
    Sprite icon;

private:
    std::string text_;
};

}  // namespace velmora::ui
