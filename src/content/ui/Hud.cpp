#include "content/ui/Hud.h"

#include "content/ui/Widgets.h"
#include "presentation/settings/OptionPanel.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kStickReach = 150;
constexpr float kKnob = 84;
constexpr Vec2 kOptionsSize{400, 420};
constexpr Vec2 kSwitchSize{300, 76};
constexpr float kSwitchSpacing = 90;

void AddJoystick(GameObject& canvas) {
    GameObject& root = ui::AddRect(canvas, "Joystick", ui::Stretched());
    auto& joystick = root.AddComponent<ui::FloatingJoystick>();
    ui::Image& base = AddPill(root, "Base", {{}, Vec2{kStickReach}}, {1, 1, 1, 0.35f});
    base.shadow = {{0, -3}, 6, {0, 0, 0, 0.15f}};
    ui::Image& knob = AddPill(base, "Knob", {{}, Vec2{kKnob}}, kWhite);
    knob.shadow = {{0, -4}, 8, {0, 0, 0, 0.25f}};
    joystick.background = base.rect();
    joystick.handle = knob.rect();
}

/// One row of the options: what it switches, and a button that shows whether it is on.
ui::Image& AddSwitch(GameObject& card, const std::string& name, ui::Sprite picture, float y, OptionPanel& panel,
                     void (OptionPanel::*flip)()) {
    ui::Image& row = AddPlate(card, name, {{0, y}, kSwitchSize});
    AddIcon(row, "Icon", std::move(picture), {46, 0}, 44, ui::kLeftEdge);
    AddText(row, "Label", name, {{-10, 0}, {150, 40}}, 26);
    TextButton toggle = AddButton(row, "Switch", "", {{-50, 0}, {76, 52}, ui::kRightEdge}, kWhite);
    toggle.button.onClick.Subscribe(panel, flip);
    return toggle.face;
}

void AddOptions(GameObject& canvas, GameObject& hud) {
    Popup popup = AddPopup(canvas, "Options", "Settings", kOptionsSize);
    auto& panel = popup.root.AddComponent<OptionPanel>();
    panel.m_OptionPanel = popup.card;
    panel.m_Background = popup.backdrop;
    panel.m_ButtonOnSprite = ui::Sprite(ui::Shape::Check, kCash);
    panel.m_ButtonOffSprite = ui::Sprite(ui::Shape::Cross, kRed);
    const float top = kOptionsSize.y / 2 - kPopupHeader - kSwitchSize.y / 2 - 6;
    panel.m_SoundButton = AddSwitch(popup.card, "Sound", ui::Sprite::Emoji("🔊"), top, panel, &OptionPanel::SoundButton);
    panel.m_MusicButton =
        AddSwitch(popup.card, "Music", ui::Sprite::Emoji("🎵"), top - kSwitchSpacing, panel, &OptionPanel::MusicButton);
    panel.m_HapticButton = AddSwitch(popup.card, "Vibration", ui::Sprite::Emoji("📳"), top - 2 * kSwitchSpacing, panel,
                                     &OptionPanel::HapticButton);
    panel.m_VersionLabel = AddText(popup.card, "Version", "", {{0, 22}, {300, 30}, ui::kBottom}, 18, kSlate);
    popup.close.onClick.Subscribe(panel, &OptionPanel::DiActivatePanel);

    ui::Button& open =
        AddIconButton(hud, "OptionsButton", ui::Sprite(ui::Shape::Gear, kSlate), {{-52, -52}, {72, 72}, ui::kTopRight});
    open.onClick.Subscribe(panel, &OptionPanel::ActivatePanel);
}

}  // namespace

GameObject& AddHud(GameObject& scene) {
    GameObject& canvas = ui::AddCanvas(scene, "HUD", ui::Canvas::Mode::Screen).gameObject();
    AddJoystick(canvas);
    GameObject& bars = ui::AddRect(canvas, "Bars", ui::Stretched());
    AddOptions(canvas, bars);
    return canvas;
}

}  // namespace velmora::content
