/*
 * Turns a text with its inline runs into a flat list of characters, each with a colour, a size and
 * a pen position inside an area. CharactersOf flattens the runs, BreakLines cuts that list into
 * lines, and LayOutText picks the scale and walks the lines from top to bottom to set the pens.
 * Sizes stay unscaled until that last step.
 */
#include "desktop/ui/TextLayout.h"

#include <span>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace velmora::desktop {
namespace {

constexpr float kLineSpacing = 1.18f;
constexpr float kShrinkStep = 0.93f;
constexpr char32_t kEmojiPresentation = 0xFE0F;

struct Line {
    // A view into the vector that CharactersOf made, which must therefore outlive the lines and
    // not change its length.
    std::span<PlacedCharacter> characters;
    float width = 0;
    float size = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
};

std::vector<PlacedCharacter> CharactersOf(const ui::Text& text) {
    std::vector<PlacedCharacter> characters;
    if (text.icon) characters.push_back({kIconCharacter, text.color, text.fontSize, {}});
    for (ui::TextRun run : ui::ParseRichText(text.text())) {
        // A run's own alpha is multiplied by the text's, so coloured runs fade along with the
        // rest.
        const Color color = run.color ? run.color->WithAlpha(run.color->a * text.color.a) : text.color;
        while (!run.text.empty()) {
            const char32_t character = ui::TakeCharacter(run.text);
            if (character != kEmojiPresentation) {
                characters.push_back({character, color, run.size.value_or(text.fontSize), {}});
            }
        }
    }
    return characters;
}

/// Breaks at line ends, and at the last blank before a line would grow wider than `width`.
Block BreakLines(std::span<PlacedCharacter> rest, float width, const Advance& advance) {
    Block block;
    while (!rest.empty()) {
        // Starts from the size of the next character, even a line end, so that a blank line keeps
        // its height.
        Line line{{}, 0, rest.front().size};
        std::optional<Line> upToBlank;
        for (std::size_t i = 0; i < rest.size() && rest[i].character != '\n'; ++i) {
            // Taken before the blank is added, so a line broken here does not count the blank in
            // its width.
            if (rest[i].character == ' ') upToBlank = line;
            line = {rest.first(i + 1), line.width + advance(rest[i].character) * rest[i].size,
                    std::max(line.size, rest[i].size)};
            // A word with no blank before it runs on past `width`; the final scale in LayOutText
            // shrinks it.
            if (line.width > width && upToBlank) {
                line = *upToBlank;
                break;
            }
        }
        // The extra one skips the blank or line end that closed this line.
        rest = rest.subspan(std::min(rest.size(), line.characters.size() + 1));
        block.size = {std::max(block.size.x, line.width), block.size.y + line.size * kLineSpacing};
        block.lines.push_back(line);
    }
    return block;
}

}  // namespace

std::vector<PlacedCharacter> LayOutText(const ui::Text& text, const ui::Area& area, const Advance& advance) {
    std::vector<PlacedCharacter> characters = CharactersOf(text);
    const Vec2 room = area.size();
    if (characters.empty() || room.x <= 0 || room.y <= 0) return {};

    // Smaller type fits more words on a line, so a wrapped text is tried at falling sizes.
    float scale = 1;
    Block block = BreakLines(characters, text.wrap ? room.x : std::numeric_limits<float>::max(), advance);
    while (text.wrap && block.lines.size() > 1 && block.size.y * scale > room.y) {
        scale *= kShrinkStep;
        // Widths grow in step with size, so the room is divided instead of scaling the characters:
        // at 0.93, a room of 93 breaks lines at 100.
        block = BreakLines(characters, room.x / scale, advance);
    }
    // The gap under the last line holds no ink: one line of size 20 makes a block 23.6 high, but
    // needs only 20.
    const float inkHeight = block.size.y - (kLineSpacing - 1) * block.lines.back().size;
    scale = std::min({scale, room.x / block.size.x, room.y / inkHeight});

    const float gather = static_cast<float>(text.align) / 2;
    float top = area.center().y + block.size.y * scale / 2;
    std::vector<PlacedCharacter> placed;
    for (const Line& line : block.lines) {
        const float size = line.size * scale;
        // The baseline of a line of size 10 lies 5.9 + 3.6 = 9.5 below its top.
        Vec2 pen(area.min.x + (room.x - line.width * scale) * gather, top - size * (kLineSpacing / 2 + kHalfCapHeight));
        for (const PlacedCharacter& character : line.characters) {
            placed.push_back({character.character, character.color, character.size * scale, pen});
            pen.x += advance(character.character) * character.size * scale;
        }
        top -= size * kLineSpacing;
    }
    return placed;
}

}  // namespace velmora::desktop
