#include "content/ui/HudSlots.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace velmora::content {

HudSlots& HudSlots::Get() {
    const std::vector<HudSlots*> found = FindAllObjects<HudSlots>();
    if (found.empty()) throw std::logic_error("The HUD must be built before what is added to it");
    return *found.back();
}

namespace {

constexpr float kMargin = 14;
constexpr float kBarWidth = 80;
constexpr float kBarSpacing = 14;
/// The left bar starts under the options button, the right one under the elevator's button.
constexpr float kLeftBarTop = -156;
constexpr float kRightBarTop = -250;
constexpr Vec2 kSideBarSize{kBarWidth, 560};
constexpr Vec2 kBottomBarSize{480, 400};

GameObject& AddBar(GameObject& canvas, std::string name, const ui::Placement& placement, Vec2 gather) {
    ui::Layout& column = AddColumn(canvas, std::move(name), placement, kBarSpacing);
    column.align = gather;
    return column.gameObject();
}

}  // namespace

HudSlots& AddHudSlots(GameObject& canvas) {
    auto& slots = canvas.AddComponent<HudSlots>();
    slots.notices = ui::AddRect(canvas, "Notices", ui::Stretched());
    const float side = kMargin + kBarWidth / 2;
    slots.leftBar = AddBar(canvas, "LeftBar", {{side, kLeftBarTop}, kSideBarSize, ui::kTopLeft, ui::kTop}, ui::kTop);
    slots.rightBar =
        AddBar(canvas, "RightBar", {{-side, kRightBarTop}, kSideBarSize, ui::kTopRight, ui::kTop}, ui::kTop);
    slots.bottomBar = AddBar(canvas, "BottomBar",
                             {{0, HudSlots::kBannerHeight + 8}, kBottomBarSize, ui::kBottom, ui::kBottom}, ui::kBottom);
    return slots;
}

void AddHudLayers(HudSlots& slots, GameObject& canvas) {
    slots.panels = ui::AddRect(canvas, "Panels", ui::Stretched());
    slots.overlay = ui::AddRect(canvas, "Overlay", ui::Stretched());
}

SideButton AddSideButton(GameObject& bar, std::string name, ui::Sprite icon, std::string caption, Color color) {
    ui::Button& button = AddIconButton(bar, std::move(name), std::move(icon), {{}, {64, 64}}, color);
    ui::Image& pill = AddPill(button, "Caption", {{0, -3}, {76, 22}, ui::kBottom}, palette::kInk);
    pill.gameObject().SetActive(!caption.empty());
    ui::Text& text = AddText(pill, "Text", std::move(caption), {{}, {66, 20}}, 15, palette::kWhite);
    return {button.gameObject(), button, *button.gameObject().FindChild("Icon")->GetComponent<ui::Image>(), text};
}

}  // namespace velmora::content
