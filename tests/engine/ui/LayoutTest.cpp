/*
 * Checks how anchors and columns place widgets, then how rich text and UTF-8 are read. Anchored
 * widgets follow a resize at once, while the column is read after a Step(). The text tests call
 * plain functions and use no fixture.
 */
#include "UiFixture.h"
#include "engine/input/Screen.h"
#include "engine/ui/RichText.h"

namespace velmora::ui {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, WidgetsFollowTheirAnchorsWhenTheScreenChangesShape) {
    GameObject& layer = AddRect(screen, "Layer", Stretched(10));
    GameObject& corner = AddRect(layer, "Corner", {{-20, -30}, {40, 40}, kTopRight});
    EXPECT_EQ(Vec2(corner.position()), Vec2(510, 920));

    corner.SetLocalPosition(corner.localPosition() + Vec3(-5, 0, 0));
    layer.SetActive(false);
    // Makes two pixels to a unit, so the screen is 1500 by 960 units; less 10 on either side the
    // layer is 1480 by 940. The corner then stands at (1490 - 25) * 2 = 2930, although its layer
    // was off during the change.
    Screen::SetSize(3000, 1920);
    EXPECT_EQ(Rect::Of(layer).size(), Vec2(1480, 940));
    EXPECT_EQ(Rect::Of(corner).anchoredPosition(), Vec2(-25, -30));
    EXPECT_EQ(Vec2(corner.position()), Vec2(2930, 1840));
}

TEST_F(LayoutTest, AColumnClosesTheGapOfAChildThatIsSwitchedOff) {
    auto& column = Add<Layout>(screen, "Column");
    column.align = kTop;
    column.spacing = 10;
    GameObject& first = AddRect(column.gameObject(), "First", {{}, {50, 40}});
    GameObject& second = AddRect(column.gameObject(), "Second", {{}, {50, 20}});
    Step();
    EXPECT_EQ(first.localPosition().y, -20);
    // From the top down: 40 for the first child, the gap of 10 and half of the second child's 20
    // make 60.
    EXPECT_EQ(second.localPosition().y, -60);

    first.SetActive(false);
    Step();
    EXPECT_EQ(second.localPosition().y, -10);
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
    const std::vector<TextRun> runs = ParseRichText("3<size=16>D<color=#FF000080>!</color></size> left");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].size, 16);
    EXPECT_EQ(runs[2].size, 16);
    EXPECT_EQ(runs[2].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_FALSE(runs[3].size || runs[3].color);

    EXPECT_EQ(PlainText("< 1<size=20>H</size>"), "< 1H");
    // Whatever does not parse as a tag stays in the text, brackets included.
    for (const char* text : {"a < b > c", "<size=big>", "<color=#12>", "open <"}) EXPECT_EQ(PlainText(text), text);
}

TEST(RichTextTest, MalformedBytesReadAsOneReplacementEach) {
    // F0 9F opens a character of four bytes that x cuts short: the two together give one
    // replacement, and x is kept. The lone 80 at the end gives another.
    std::string_view text = "é💊\xF0\x9Fx\x80";
    std::u32string read;
    while (!text.empty()) read += TakeCharacter(text);
    EXPECT_EQ(read, U"é💊\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace velmora::ui
