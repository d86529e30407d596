#include "content/ui/HudSlots.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace velmora::content {

HudSlots& HudSlots::Get() {
    const std::vector<HudSlots*> found = FindAllObjects<HudSlots>();
    if (found.empty()) throw std::logic_error("The HUD must be built before what is added to it");
    return *found.back();
}

HudSlots& AddHudSlots(GameObject& canvas) {
    constexpr float kMargin = 14;
    constexpr float kBarWidth = 80;
    constexpr float kBarLength = 560;
    // Below the cash counter and the options button on the left, below the elevator's button on the right.
    constexpr float kLeftTop = -160;
    constexpr float kRightTop = -250;
    auto& slots = canvas.AddComponent<HudSlots>();
    slots.notices = ui::AddRect(canvas, "Notices", ui::Stretched());
    const auto column = [&](std::string name, Vec2 at, Vec2 anchor) -> GameObject& {
        ui::Layout& bar = AddColumn(canvas, std::move(name), {at, {kBarWidth, kBarLength}, anchor, ui::kTop}, 14);
        bar.align = ui::kTop;
        return bar.gameObject();
    };
    slots.leftBar = column("LeftBar", {kMargin + kBarWidth / 2, kLeftTop}, ui::kTopLeft);
    slots.rightBar = column("RightBar", {-kMargin - kBarWidth / 2, kRightTop}, ui::kTopRight);
    ui::Layout& bottom =
        AddColumn(canvas, "BottomBar", {{0, HudSlots::kBannerHeight + 10}, {400, 300}, ui::kBottom, ui::kBottom});
    bottom.align = ui::kBottom;
    slots.bottomBar = bottom.gameObject();
    slots.panels = ui::AddRect(canvas, "Panels", ui::Stretched());
    slots.overlay = ui::AddRect(canvas, "Overlay", ui::Stretched());
    return slots;
}

SideButton AddSideButton(GameObject& bar, std::string name, ui::Sprite icon, std::string caption, Color color) {
    ui::Button& button = AddIconButton(bar, std::move(name), std::move(icon), {{}, {64, 64}}, color);
    ui::Image& pill = AddPill(button, "Caption", {{0, -3}, {76, 22}, ui::kBottom}, palette::kInk);
    pill.gameObject().SetActive(!caption.empty());
    ui::Text& text = AddText(pill, "Text", std::move(caption), {{}, {66, 20}}, 15, palette::kWhite);
    return {button.gameObject(), button, *button.gameObject().FindChild("Icon")->GetComponent<ui::Image>(), text};
}

}  // namespace velmora::content
