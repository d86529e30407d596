/*
 * Finds the HUD's slots for features, and builds the captioned icon buttons for its side bars.
 */
#include "content/ui/HudSlots.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace velmora::content {

HudSlots& HudSlots::Get() {
    const std::vector<HudSlots*> found = FindAllObjects<HudSlots>();
    if (found.empty()) throw std::logic_error("The HUD must be built before what is added to it");
    // If several are found, the last one is used.
    return *found.back();
}

SideButton AddSideButton(GameObject& bar, std::string name, ui::Sprite icon, std::string caption, Color color) {
    ui::Button& button = AddIconButton(bar, std::move(name), std::move(icon), {{}, {64, 64}}, color);
    ui::Image& pill = AddPill(button, "Caption", {{0, -3}, {76, 22}, ui::kBottom}, palette::kInk);
    // Reads the caption before it is moved from below. The text is built even when the pill is
    // off, so the returned reference is valid.
    pill.gameObject().SetActive(!caption.empty());
    ui::Text& text = AddText(pill, "Text", std::move(caption), {{}, {66, 20}}, 15, palette::kWhite);
    return {button.gameObject(), button, *button.gameObject().FindChild("Icon")->GetComponent<ui::Image>(), text};
}

}  // namespace velmora::content
