/*
 * Assembles the game's interface parts by adding child objects and components and setting their
 * look. The parts build on one another: AddPlate makes the boxes for pills, cards, button faces,
 * backdrops and lists, and AddPopup combines a backdrop, a card, a header and a close button.
 * Children added later lie over earlier ones, so the order of the calls is also the drawing order.
 * Sizes such as corner radii are worked out from the widget's rectangle once, as it is built, and
 * do not follow a later resize. The functions hand back references for the caller to wire up.
 */
#include "content/ui/Widgets.h"

#include "engine/graphics/ParticleSystem.h"
#include "presentation/cosmetic/Motions.h"
#include "presentation/cosmetic/UIButtonScaleAnim.h"

namespace velmora::content {
namespace {

using namespace palette;

// Shared by the popup's card and its header, whose radius is this less the rim, so that their
// corners run parallel.
constexpr float kPopupRadius = 30;
// The most a button's rim shows, reached at a short side of 72; a smaller button gets a twelfth of
// its short side.
constexpr float kButtonDepth = 6;

// Reads the rectangle as it is now, so the widget must already have been added with its placement.
float ShortSide(const ui::Graphic& graphic) {
    return std::min(graphic.rect().size().x, graphic.rect().size().y);
}

/// A face that stands on a darker rim, like a key.
ui::Image& AddButtonFace(Parent parent, std::string name, const ui::Placement& placement, Color color) {
    ui::Image& face = AddPlate(parent, std::move(name), placement, color);
    // A face 72 high would get 23.04 and is held at 22; one 56 high gets 17.92.
    face.cornerRadius = std::min(22.0f, 0.32f * ShortSide(face));
    face.shading = 0.08f;
    // With a softness of 0 the shadow is a hard copy of the face pushed downwards, which makes the
    // rim. White takes kSteel instead of a deeper tone of itself; the test is for equality, so an
    // almost white face gets a deepened rim.
    face.shadow = {
        {0, -std::min(kButtonDepth, ShortSide(face) / 12)}, 0, color == kWhite ? kSteel : Deeper(color, 0.26f)};
    return face;
}

ui::Layout& AddLayout(Parent parent, std::string name, const ui::Placement& placement, ui::Layout::Direction direction,
                      float spacing) {
    auto& layout = ui::Add<ui::Layout>(parent.object, std::move(name), placement);
    layout.direction = direction;
    layout.spacing = spacing;
    return layout;
}

// The settings that confetti and sparkles share. The view that draws the particles and the system
// that moves them sit on the same object; count, speeds, sizes and lifetimes are left to the
// callers.
ParticleSystem& AddBurst(Parent parent, std::string name, Vec2 position, ui::Sprite sprite) {
    auto& view = ui::Add<ui::ParticleView>(parent.object, std::move(name), {position});
    view.sprite = std::move(sprite);
    view.scalesWithCanvas = true;
    auto& burst = view.gameObject().AddComponent<ParticleSystem>();
    burst.startSpin = {-300, 300};
    burst.fadeOut = true;
    return burst;
}

}  // namespace

ui::Image& AddPlate(Parent parent, std::string name, const ui::Placement& placement, Color color, float cornerRadius) {
    auto& plate = ui::Add<ui::Image>(parent.object, std::move(name), placement);
    plate.color = color;
    plate.cornerRadius = cornerRadius;
    return plate;
}

ui::Image& AddPill(Parent parent, std::string name, const ui::Placement& placement, Color color) {
    return AddPlate(parent, std::move(name), placement, color, ui::Image::kPill);
}

ui::Image& AddCard(Parent parent, std::string name, const ui::Placement& placement, Color color) {
    ui::Image& card = AddPlate(parent, std::move(name), placement, color);
    // Replaces the plate's default radius, which would be too round for a low card: one 40 high
    // gets 12, and from about 73 up it stays at 22.
    card.cornerRadius = std::min(22.0f, 0.3f * ShortSide(card));
    card.shadow = {{0, -3}, 7, kInk.WithAlpha(0.3f)};
    return card;
}

ui::Image& AddIcon(Parent parent, std::string name, ui::Sprite sprite, Vec2 position, float size, Vec2 anchor) {
    auto& icon = ui::Add<ui::Image>(parent.object, std::move(name), {position, Vec2(size), anchor});
    icon.sprite = std::move(sprite);
    return icon;
}

// Everything is a share of `size`: at 100 the face is 76 wide, the hand 11 by 30 and the pin 17.6.
// The hand stays inside the face, whose radius is then 38.
ui::Image& AddTimerIcon(Parent parent, std::string name, Vec2 position, float size, Vec2 anchor) {
    constexpr float kFace = 0.76f;
    constexpr Vec2 kHand{0.11f, 0.3f};
    ui::Image& rim = AddIcon(parent, std::move(name), {ui::Shape::Circle, palette::kInk}, position, size, anchor);
    AddIcon(rim, "Face", {ui::Shape::Circle, palette::kWhite}, {}, size * kFace);
    // The pivot at the bottom puts the hand's foot on the clock's centre, so turning it sweeps it
    // round the face. The pin comes later to cover that foot.
    auto& hand = ui::Add<ui::Image>(rim.gameObject(), "Hand", {.size = kHand * size, .pivot = ui::kBottom});
    hand.sprite = {ui::Shape::Box, palette::kInk};
    AddIcon(rim, "Pin", {ui::Shape::Circle, palette::kInk}, {}, size * kHand.x * 1.6f);
    rim.gameObject().AddComponent<TimerRotationHelper>().clockArrow = hand.transform();
    return rim;
}

ui::Text& AddText(Parent parent, std::string name, std::string text, const ui::Placement& placement, float fontSize,
                  Color color) {
    auto& widget = ui::Add<ui::Text>(parent.object, std::move(name), placement);
    widget.SetText(std::move(text));
    widget.fontSize = fontSize;
    widget.color = color;
    return widget;
}

ui::Text& AddHeadline(Parent parent, std::string name, std::string text, const ui::Placement& placement, float fontSize,
                      Color edge) {
    ui::Text& headline = AddText(parent, std::move(name), std::move(text), placement, fontSize, kWhite);
    // Edge and drop grow with the font, so headlines look alike at any size: at 32 the outline is
    // 2.72 and the drop 1.92.
    headline.outline = {0.085f * fontSize, edge};
    headline.shadow = {{0, -0.06f * fontSize}, 0, edge};
    return headline;
}

ui::Image& AddBar(Parent parent, std::string name, const ui::Placement& placement, Color color) {
    ui::Image& track = AddPill(parent, std::move(name), placement, Lighter(kInk, 0.12f));
    // The inset leaves a rim of track round the fill: 3 units for a track 21 or more high, 2 for
    // one 14 high.
    ui::Image& fill = AddPill(track, "Fill", ui::Stretched(std::min(3.0f, ShortSide(track) / 7)), color);
    fill.shading = 0.12f;
    // Starts empty; callers show progress by changing `fillAmount` on the returned fill, not its
    // size.
    fill.fillAmount = 0;
    return fill;
}

// Call it once per object, since each call adds another Button and another animation.
ui::Button& MakePressable(Parent widget) {
    auto& button = widget.object.AddComponent<ui::Button>();
    widget.object.AddComponent<UIButtonScaleAnim>();
    return button;
}

TextButton AddButton(Parent parent, std::string name, std::string text, const ui::Placement& placement, Color color,
                     ui::Sprite icon) {
    ui::Image& face = AddButtonFace(parent, std::move(name), placement, color);
    const float height = face.rect().size().y;
    // The last pair stretches the caption with the face, so its size is what is taken off: on a
    // 240 x 72 button it is 211.2 x 66. The font stops growing at 32; a button 56 high gets 25.76.
    ui::Text& caption =
        AddHeadline(face, "Text", std::move(text), {{0, 1}, {-0.4f * height, -6}, ui::kCenter, ui::kCenter, {1, 1}},
                    std::min(32.0f, 0.46f * height), Deeper(color));
    caption.icon = std::move(icon);
    return {face.gameObject(), MakePressable(face), face, caption};
}

TextButton AddAdButton(Parent parent, std::string name, std::string text, const ui::Placement& placement) {
    return AddButton(parent, std::move(name), std::move(text), placement, kOrange, icons::Video());
}

ui::Button& AddIconButton(Parent parent, std::string name, ui::Sprite icon, const ui::Placement& placement,
                          Color color) {
    ui::Image& face = AddButtonFace(parent, std::move(name), placement, color);
    // Must be read before `icon` is moved from in the next statement. Plain shapes are drawn
    // smaller than other pictures: on a 44-unit button 26.4 against 32.56.
    const bool isSilhouette = std::holds_alternative<ui::Shape>(icon.picture);
    AddIcon(face, "Icon", std::move(icon), {}, (isSilhouette ? 0.6f : 0.74f) * ShortSide(face));
    return MakePressable(face);
}

ui::Button& AddCloseButton(Parent card) {
    // The centre lies 14 in and 12 down from the corner, so the 52-unit disc juts out 12 to the
    // right and 14 above. The parent must leave that room.
    ui::Image& face = AddButtonFace(card, "Close", {{-14, -12}, {52, 52}, ui::kTopRight}, kRed);
    face.cornerRadius = ui::Image::kPill;
    face.outline = {3, kWhite};
    // Replaces the hard rim from AddButtonFace with a soft shadow, as the cross floats on the
    // card's corner.
    face.shadow = {{0, -3}, 5, kInk.WithAlpha(0.35f)};
    AddIcon(face, "Icon", ui::Shape::Cross, {}, 22);
    return MakePressable(face);
}

GameObject& AddBadge(Parent parent, std::string name) {
    ui::Image& badge = AddPill(parent, std::move(name), {{-5, -5}, {24, 24}, ui::kTopRight}, kRed);
    badge.outline = {2, kWhite};
    AddText(badge, "Mark", "!", ui::Stretched(), 19, kWhite);
    return badge.gameObject();
}

ui::CanvasGroup& AddBackdrop(Parent parent, std::string name) {
    // It reaches past the edges, where its anti-aliased rim would show.
    ui::Image& shade = AddPlate(parent, std::move(name), ui::Stretched(-4), Color::Hex(0x16213A, 0.72f), 0);
    shade.blocksPresses = true;
    // The group goes back to the caller as the handle on the whole shade; its object is what is
    // switched on and off.
    return shade.gameObject().AddComponent<ui::CanvasGroup>();
}

Popup AddPopup(Parent parent, std::string name, std::string title, Vec2 size, Color accent) {
    GameObject& root = ui::AddRect(parent.object, std::move(name), ui::Stretched());
    // Added before the card so that it lies behind it. The two are siblings under a root that
    // stays active, so each can be switched without stopping components on the root.
    ui::CanvasGroup& backdrop = AddBackdrop(root);
    backdrop.gameObject().SetActive(false);

    ui::Image& card = AddPlate(root, "Card", {{}, size}, kWhite, kPopupRadius);
    // Presses on the card's empty parts end here instead of reaching the backdrop or whatever lies
    // below.
    card.blocksPresses = true;
    card.gameObject().SetActive(false);
    constexpr float kRim = 7;
    // Hangs from the top edge and stretches with the card's width, leaving 7 units of white around
    // it: on a card 440 wide it is 426 x 62.
    const ui::Placement top{{0, -kRim}, {-2 * kRim, kPopupHeader - 2 * kRim}, ui::kTop, ui::kTop, {1, 0}};
    ui::Image& header = AddPlate(card, "Header", top, accent, kPopupRadius - kRim);
    header.shading = 0.1f;
    // The title gives up 60 units on each side. The close button reaches 40 into the card, so a
    // long title stays clear of it.
    ui::Text& heading =
        AddHeadline(header, "Title", std::move(title), {{0, 1}, {size.x - 120, 48}}, 34, Deeper(accent));
    // Braced initialisers run from left to right, and the close button is made in the last one, so
    // it lies over the header.
    return {root, backdrop, card.gameObject(), heading, AddCloseButton(card)};
}

ui::Layout& AddRow(Parent parent, std::string name, const ui::Placement& placement, float spacing) {
    return AddLayout(parent, std::move(name), placement, ui::Layout::Direction::Row, spacing);
}

ui::Layout& AddColumn(Parent parent, std::string name, const ui::Placement& placement, float spacing) {
    return AddLayout(parent, std::move(name), placement, ui::Layout::Direction::Column, spacing);
}

ui::ScrollView& AddList(Parent parent, std::string name, const ui::Placement& placement, float spacing) {
    // Unseen, but it takes the drags that begin between two rows.
    ui::Image& window = AddPlate(parent, std::move(name), placement, kWhite.WithAlpha(0));
    window.blocksPresses = true;
    // Pinned to the window's top and as wide as it, with a height that follows the rows, so the
    // list grows downwards.
    ui::Layout& rows = AddColumn(window, "Content", {{}, {}, ui::kTop, ui::kTop, {1, 0}}, spacing);
    rows.padding = 6;
    rows.fitToContent = true;
    auto& list = window.gameObject().AddComponent<ui::ScrollView>();
    // The scroll view sits on the window and moves this inner column, so rows must be added to the
    // column and not to the window.
    list.content = ui::Rect::Of(rows.gameObject());
    return list;
}

ui::Image& AddRays(Parent parent, std::string name, Vec2 position, float size, Color color) {
    return AddIcon(parent, std::move(name), {ui::Shape::Rays, Lighter(color, 0.3f).WithAlpha(0.75f)}, position, size);
}

ParticleSystem& AddConfetti(Parent parent, std::string name, Vec2 position) {
    ParticleSystem& confetti = AddBurst(parent, std::move(name), position, ui::Shape::Box);
    confetti.colors = {kStar, kPink, kTeal, kBlue, kTicket, kCash};
    confetti.burst = 70;
    confetti.spread = 75;
    confetti.startSpeed = {350, 950};
    confetti.startSize = {8, 15};
    confetti.startLifetime = {1.6f, 2.6f};
    confetti.gravity = 700;
    confetti.drag = 1.8f;
    return confetti;
}

// Strong drag stops the stars soon after they start, while they shrink to 0.3 of their size.
ParticleSystem& AddSparkles(Parent parent, std::string name, Vec2 position) {
    ParticleSystem& sparkles = AddBurst(parent, std::move(name), position, ui::Shape::Star);
    sparkles.colors = {kStar, kYellow, kWhite};
    sparkles.burst = 16;
    sparkles.spread = 180;
    sparkles.startSpeed = {220, 420};
    sparkles.startSize = {12, 26};
    sparkles.startLifetime = {0.5f, 0.8f};
    sparkles.drag = 4;
    sparkles.endScale = 0.3f;
    return sparkles;
}

GameObject& AddSign(GameObject& parent) {
    return ui::AddCanvas(parent, "Sign", ui::Canvas::Mode::Billboard).gameObject();
}

ui::Image& AddBubble(Parent sign, Vec2 size, Color color) {
    constexpr float kTail = 9;
    // The card stands on its bottom edge, 9 above the sign's origin, which leaves room for the
    // tail.
    ui::Image& card = AddCard(sign, "Bubble", {{0, kTail}, size, ui::kCenter, ui::kBottom}, color);
    // A square of side 14.4 turned by 45 degrees reaches about 10.2 from its centre. That centre
    // is 1 above the card's lower edge, so 10 above the origin, and the point ends almost exactly
    // there. Its upper half vanishes into the card, which has the same colour.
    ui::Image& tail = AddPlate(card, "Tail", {{0, 1}, Vec2(1.6f * kTail), ui::kBottom}, color, 3);
    tail.transform().SetLocalRotation(Euler({0, 0, 45}));
    return card;
}

}  // namespace velmora::content
