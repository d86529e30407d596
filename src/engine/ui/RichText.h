#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace velmora::ui {

/// A stretch of text in one style. What is not set comes from the text widget.
struct TextRun {
    std::string_view text;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Splits at `<size=24>`, `<color=#RRGGBB>` or `<color=#RRGGBBAA>` and their closing tags, which nest.
/// Anything else in angle brackets is ordinary text. The runs point into `markup`.
std::vector<TextRun> ParseRichText(std::string_view markup);

/// What a reader sees of `markup`.
std::string PlainText(std::string_view markup);

/// Removes the first character from a non-empty UTF-8 text and returns it; a malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& utf8);

}  // namespace velmora::ui
