#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Area.h"

namespace velmora::ui {
class Text;
}

namespace velmora::desktop {

/// Stands in a laid-out text for the widget's leading icon.
inline constexpr char32_t kIconCharacter = 0xFFFC;
/// In ems: where the eye puts the middle of a line.
inline constexpr float kHalfCapHeight = 0.36f;

struct PlacedCharacter {
    char32_t character;
    Color color;
    float size;
    Vec2 pen;  ///< On the baseline.
};

/// How far a character moves the pen, in ems.
using Advance = std::function<float(char32_t)>;

/// Sets the text within `area`: wrapped if it asks for that, and shrunk until it fits.
std::vector<PlacedCharacter> LayOutText(const ui::Text& text, const ui::Area& area, const Advance& advance);

}  // namespace velmora::desktop
