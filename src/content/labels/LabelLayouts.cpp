/*
 * Builds the widget trees that label templates put on a label's root, then adds a presentation
 * component and points its fields at the widgets it works on. Most layouts start from a sign,
 * while the price label makes its own canvas and lies flat. Texts begin empty, so a layout
 * supplies only their place and style.
 */
#include "content/labels/LabelLayouts.h"

#include "presentation/labels/LabelIcon.h"

#include "content/ui/Widgets.h"
#include "presentation/labels/LabelText.h"
#include "presentation/labels/LockPopUp.h"
#include "presentation/widgets/UIBarTimer.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The camera sees the floor at a slant; what lies on it is drawn this much taller, to look undistorted.
constexpr float kSlantStretch = 1.22f;

// Everything scales with the star: at size 58 the text box is 29 wide and the letters 26.68 high.
// Answers the text, for the caller to hand to its component.
ui::Text& AddLevelStar(Parent parent, Vec2 position, float size) {
    ui::Image& star = AddIcon(parent, "Star", icons::Star(), position, size);
    return AddHeadline(star, "Level", "", {{0, -0.04f * size}, Vec2(0.5f * size)}, 0.46f * size, Deeper(kOrange));
}

}  // namespace

void BuildPriceLabel(GameObject& root, const ui::Sprite& goods, const ui::Sprite& currency) {
    root.SetLocalRotation(Euler({90, 0, 0}));
    GameObject& canvas = ui::AddCanvas(root, "Pad", ui::Canvas::Mode::World).gameObject();
    // Multiplies the scale the canvas already has, which a plain assignment would lose. After the
    // quarter turn, the canvas's Y runs along the floor, so only Y is stretched.
    canvas.SetLocalScale(canvas.localScale() * Vec3(1, kSlantStretch, 1));

    ui::Image& card = AddCard(canvas, "Card", {{}, {108, 104}});
    card.outline = {4, kCash};
    auto& picture = root.AddComponent<LabelIcon>();
    // The image and its default are set together, so the label has a picture before a pad chooses
    // one.
    picture.m_Image = AddIcon(card, "Goods", goods, {0, 17}, 64);
    picture.m_DefaultIcon = goods;
    // The goods span -15 to 49 in height and this plate -48.5 to -17.5, so they stay apart within
    // the 104-high card.
    ui::Image& tag = AddPlate(card, "Tag", {{0, -33}, {100, 31}}, kInk, 15);
    ui::Text& price = AddText(tag, "Price", "", {{}, {88, 30}}, 25, kWhite);
    price.icon = currency;

    auto& number = root.AddComponent<LabelText>();
    number.m_Text = price;
    // The whole plate, not just the text lying on it.
    number.m_TextObject = tag.transform();
}

GameObject& BuildTimerLabel(GameObject& root, const ui::Sprite& work) {
    ui::Image& dial = AddCard(AddSign(root), "Dial", {{0, 30}, {62, 62}});
    dial.cornerRadius = ui::Image::kPill;
    // Track and fill share one shape and stroke, so the fill runs exactly over the track.
    const auto addRing = [&](std::string name, Color color) -> ui::Image& {
        ui::Image& ring = AddPill(dial, std::move(name), ui::Stretched(3), color);
        ring.stroke = 7;
        return ring;
    };
    addRing("Track", kSilver);
    ui::Image& fill = addRing("Fill", kCash);
    fill.fill = ui::Image::Fill::Radial;
    // Starts empty, with only the track showing.
    fill.fillAmount = 0;
    AddIcon(dial, "Work", work, {}, 31);

    root.AddComponent<UIBarTimer>().m_TimerImage = fill;
    return dial.gameObject();
}

void BuildCountLabel(GameObject& root) {
    ui::Image& card = AddCard(AddSign(root), "Card", {{0, 14}, {58, 28}});
    card.cornerRadius = ui::Image::kPill;
    // The same component as on the timer dial, but given a text instead of a ring.
    root.AddComponent<UIBarTimer>().m_Text = AddText(card, "Count", "", {{}, {48, 26}}, 19);
}

ui::Image& BuildNeedLabel(GameObject& root, const ui::Sprite& need, bool urgent) {
    ui::Image& bubble = AddBubble(AddSign(root), {62, 60});
    ui::Image& picture = AddIcon(bubble, "Need", need, {}, 46);
    // The badge hangs on the bubble rather than the picture, so changing the picture leaves it in
    // place.
    if (urgent) AddBadge(bubble);
    return picture;
}

void BuildAreaLockLabel(GameObject& root) {
    ui::Image& card = AddCard(AddSign(root), "Card", {{0, 40}, {124, 68}});
    AddIcon(card, "Lock", icons::Lock(), {-29, 1}, 44);
    root.AddComponent<LabelText>().m_Text = AddLevelStar(card, {26, 0}, 58);
}

void BuildLockPopUp(GameObject& root) {
    ui::Image& bubble = AddBubble(AddSign(root), {224, 72});
    auto& popUp = root.AddComponent<LockPopUp>();
    // The star spans -105 to -47 and the message -42 to 104, so both fit side by side in the
    // 224-wide bubble.
    popUp.m_LevelText = AddLevelStar(bubble, {-76, 0}, 58);
    ui::Text& message = AddText(bubble, "Message", "", {{31, 0}, {146, 56}}, 19);
    message.wrap = true;
    popUp.m_LabelText = message;
}

}  // namespace velmora::content
