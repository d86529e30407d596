/*
 * Lays out texts in small areas and checks that they wrap or shrink as expected and that two
 * opposite corners of every character stay inside.
 */
#include "desktop/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Text.h"

namespace velmora::desktop {
namespace {

constexpr float kHalfEm = 0.5f;

TEST(TextLayoutTest, TextWrapsAndShrinksButNeverLeavesItsArea) {
    struct Case {
        const char* text;
        bool wrap;
        Vec2 room;
        std::size_t lines;
        bool shrinks;
    };
    // With half an em per character at size 20, a character takes 10. Four take 40 of 100 and keep
    // their size; fifteen take 150 and shrink. REACH LEVEL 2 needs 130 of 110, but its first two
    // words take exactly 110, so it wraps at full size.
    const Case cases[] = {
        {"1234", false, {100, 30}, 1, false},
        {"123456789012345", false, {100, 30}, 1, true},
        {"ONE\n\nTWO", false, {100, 30}, 2, true},
        {"REACH LEVEL 2", true, {110, 60}, 2, false},
        {"REACH LEVEL 2 TO UNLOCK IT", true, {110, 40}, 2, true},
        {"UNBREAKABLE_WORD", true, {100, 60}, 1, true},
        {"<size=80>BIG</size>", false, {200, 30}, 1, true},
    };
    for (const auto& [markup, wrap, room, lines, shrinks] : cases) {
        SCOPED_TRACE(markup);
        ui::Text text;
        text.SetText(markup);
        text.fontSize = 20;
        text.wrap = wrap;
        const ui::Area area{Vec2(0), room};

        const std::vector<PlacedCharacter> placed = LayOutText(text, area, [](char32_t) { return kHalfEm; });
        // Lines are counted by distinct pen heights, so the empty line between ONE and TWO does
        // not count.
        std::set<float> baselines;
        for (const PlacedCharacter& character : placed) {
            baselines.insert(character.pen.y);
            EXPECT_TRUE(area.Grown(0.01f).Contains(character.pen));
            EXPECT_TRUE(area.Grown(0.01f).Contains(character.pen + Vec2(kHalfEm, 2 * kHalfCapHeight) * character.size));
        }
        EXPECT_EQ(baselines.size(), lines);
        EXPECT_EQ(placed.front().size != text.fontSize, shrinks);
    }
}

}  // namespace
}  // namespace velmora::desktop
