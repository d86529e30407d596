/*
 * Builds flat canvases, scrims, cards, labels and buttons out of ui objects. OpenCanvas makes the
 * root, and the other functions hang their widgets below the parent they are given, so a caller
 * nests them by passing a returned object on. The colours come from the header's palette or from
 * the caller.
 */
#include "desktop/services/Overlay.h"

#include "engine/ui/Ui.h"

namespace velmora::desktop::overlay {
namespace {

constexpr int kAboveTheGame = 10'000;
constexpr float kButtonFontSize = 26;

}  // namespace

GameObject& OpenCanvas(std::string name) {
    GameObject& root = Instantiate(std::move(name),
                                   [](GameObject& canvas) { canvas.AddComponent<ui::Canvas>().order = kAboveTheGame; });
    KeepAcrossScenes(root);
    return root;
}

void AddScrim(GameObject& canvas, float opacity) {
    auto& scrim = ui::Add<ui::Image>(canvas, "Scrim", ui::Stretched());
    scrim.color = kInk.WithAlpha(opacity);
    scrim.blocksPresses = true;
}

GameObject& AddCard(GameObject& parent, const ui::Placement& placement, float cornerRadius) {
    auto& card = ui::Add<ui::Image>(parent, "Card", placement);
    card.color = kPaper;
    card.cornerRadius = cornerRadius;
    return card.gameObject();
}

ui::Text& AddText(GameObject& parent, std::string text, const ui::Placement& placement, float size, Color color) {
    auto& label = ui::Add<ui::Text>(parent, "Text", placement);
    label.SetText(std::move(text));
    label.fontSize = size;
    label.color = color;
    return label;
}

void AddButton(GameObject& parent, std::string text, const ui::Placement& placement, Color color,
               std::function<void()> pressed) {
    // The text is still needed for the label, so it is moved from only in the last line.
    auto& face = ui::Add<ui::Image>(parent, text, placement);
    face.color = color;
    face.cornerRadius = ui::Image::kPill;
    GameObject& button = face.gameObject();
    button.AddComponent<ui::Button>().onClick.Subscribe(button, std::move(pressed));
    // The label is stretched over the face, so it takes its size from the button and needs no
    // placement of its own.
    AddText(button, std::move(text), ui::Stretched(), kButtonFontSize, kPaper);
}

}  // namespace velmora::desktop::overlay
