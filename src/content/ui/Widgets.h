#pragma once

#include <string>

#include "content/kit/Palette.h"
#include "content/ui/Icons.h"
#include "engine/ui/Ui.h"

namespace velmora {
class ParticleSystem;
}

// The parts that every panel and sign is made of, in the game's style. Each is added as a named last child.
// A placement is `{{x, y}, {width, height}}` from the parent's centre, or from an anchor given third.
namespace velmora::content {

/// The quiet colour of a row or slot within a white card.
inline constexpr Color kInset = Color::Hex(0xEAF0F7);

/// A deeper tone of the same hue, for the rim of a button or the edge of the text on it.
constexpr Color Deeper(Color color, float amount = 0.45f) {
    const auto deepen = [amount](float channel) {
        return velmora::Lerp(channel, channel * channel, amount) * (1 - amount);
    };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

/// An object, or any widget on it.
struct Parent {
    Parent(GameObject& given) : object(given) {}
    Parent(const Component& widget) : object(widget.gameObject()) {}
    GameObject& object;
};

/// A flat rounded box.
ui::Image& AddPlate(Parent parent, std::string name, const ui::Placement& placement, Color color = kInset,
                    float cornerRadius = 16);
ui::Image& AddPill(Parent parent, std::string name, const ui::Placement& placement, Color color = kInset);
/// A rounded box that stands out from what is behind it on a soft shadow.
ui::Image& AddCard(Parent parent, std::string name, const ui::Placement& placement, Color color = palette::kWhite);
ui::Image& AddIcon(Parent parent, std::string name, ui::Sprite sprite, Vec2 position, float size,
                   Vec2 anchor = ui::kCenter);
/// A clock face whose hand ticks round in quarters, for times that run out.
ui::Image& AddTimerIcon(Parent parent, std::string name, Vec2 position, float size, Vec2 anchor = ui::kCenter);

/// For light backgrounds. Set its `icon` to put a currency before a number, and `wrap` for a sentence.
ui::Text& AddText(Parent parent, std::string name, std::string text, const ui::Placement& placement,
                  float fontSize = 24, Color color = palette::kInk);
/// White with a dark edge: for coloured backgrounds, backdrops and the scene.
ui::Text& AddHeadline(Parent parent, std::string name, std::string text, const ui::Placement& placement,
                      float fontSize = 32, Color edge = palette::kInk);

/// An empty progress bar. Answers the fill, whose parent is the track.
ui::Image& AddBar(Parent parent, std::string name, const ui::Placement& placement, Color color = palette::kCash);

/// Lets whatever is drawn on the object and below it be pressed, and give way under the press.
ui::Button& MakePressable(Parent widget);

struct TextButton {
    GameObject& object;
    ui::Button& button;
    ui::Image& face;
    ui::Text& text;
};

/// Green for a panel's main button. 240 x 72 suits that one.
TextButton AddButton(Parent parent, std::string name, std::string text, const ui::Placement& placement,
                     Color color = palette::kCash, ui::Sprite icon = {});
/// A button that pays with an ad.
TextButton AddAdButton(Parent parent, std::string name, std::string text, const ui::Placement& placement);
/// A button that shows only a picture, as its child "Icon".
ui::Button& AddIconButton(Parent parent, std::string name, ui::Sprite icon, const ui::Placement& placement,
                          Color color = palette::kWhite);
/// The red cross on a card's top right corner, named "Close".
ui::Button& AddCloseButton(Parent card);
/// A red exclamation mark on the top right corner.
GameObject& AddBadge(Parent parent, std::string name = "Badge");

/// Dims the parent's whole rectangle and keeps presses from what is beneath.
ui::CanvasGroup& AddBackdrop(Parent parent, std::string name = "Backdrop");

struct Popup {
    GameObject& root;  ///< Fills the parent and stays on: the place for the panel's own component.
    ui::CanvasGroup& backdrop;
    GameObject& card;  ///< Its top kPopupHeader units are taken by the title.
    ui::Text& title;
    ui::Button& close;
};
inline constexpr float kPopupHeader = 76;

/// A modal frame, at most 480 wide. The backdrop and the card both start switched off.
Popup AddPopup(Parent parent, std::string name, std::string title, Vec2 size, Color accent = palette::kTeal);

/// Line up their children about their centre.
ui::Layout& AddRow(Parent parent, std::string name, const ui::Placement& placement, float spacing = 12);
ui::Layout& AddColumn(Parent parent, std::string name, const ui::Placement& placement, float spacing = 12);
/// Rows go under its `content`. A row prefab sizes its root with `ui::Rect::Of(root).SetSize(...)`.
ui::ScrollView& AddList(Parent parent, std::string name, const ui::Placement& placement, float spacing = 10);

/// Sunrays for behind a reward; they turn if given a BeamsRotation.
ui::Image& AddRays(Parent parent, std::string name, Vec2 position, float size, Color color = palette::kStar);
/// Bursts that wait for Play().
ParticleSystem& AddConfetti(Parent parent, std::string name, Vec2 position = {});
ParticleSystem& AddSparkles(Parent parent, std::string name, Vec2 position = {});

/// A canvas in the world that faces the camera. Its units look about as large as the HUD's.
GameObject& AddSign(GameObject& parent);
/// A white card on a sign, with a tail that points down at the sign's origin.
ui::Image& AddBubble(Parent sign, Vec2 size, Color color = palette::kWhite);

}  // namespace velmora::content
