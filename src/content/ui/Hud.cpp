#include "content/ui/Hud.h"

#include "content/ui/FlyIns.h"
#include "content/ui/HudSlots.h"
#include "content/ui/Icons.h"
#include "content/ui/Widgets.h"
#include "content/ui/panels/Panels.h"
#include "core/UIManager.h"
#include "liveops/purchases/PurchasesController.h"
#include "presentation/guidance/SpotArrow.h"
#include "presentation/settings/OptionPanel.h"
#include "presentation/tutorial/Tutorials.h"
#include "presentation/widgets/LevelProgressionBar.h"
#include "presentation/widgets/PlayerLevelProgressionBar.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr float kStickReach = 150;
constexpr float kKnob = 84;
constexpr Vec2 kOptionsSize{400, 420};
constexpr Vec2 kSwitchSize{300, 76};
constexpr float kSwitchSpacing = 90;

constexpr float kMargin = 14;
constexpr Vec2 kCounterSize{150, 54};
constexpr float kCounterIcon = 46;
constexpr Vec2 kLevelBarSize{170, 30};
constexpr Vec2 kExperienceBarSize{110, 18};
constexpr float kOptionsButton = 64;
constexpr float kEdgeArrow = 64;
/// Under the cash counter.
constexpr float kOptionsBelow = -kMargin - kCounterSize.y - 12 - kOptionsButton / 2;
constexpr float kBarWidth = 80;
constexpr float kBarGap = 16;
constexpr float kBarSpacing = 14;
/// Under the ticket counter and the elevator's button.
constexpr float kRightBarTop = -256;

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

struct Counter {
    GameObject& group;
    ui::Text& text;
    Transform& icon;
};

/// A white pill with the currency's icon standing out of its left end, and its amount.
Counter AddCounter(GameObject& parent, std::string name, ui::Sprite icon, const ui::Placement& placement) {
    ui::Image& pill = AddPill(parent, std::move(name), placement, palette::kWhite);
    pill.shadow = {{0, -3}, 6, {0, 0, 0, 0.18f}};
    ui::Image& picture = AddIcon(pill, "Icon", std::move(icon), {kCounterIcon / 2 - 6, 0}, kCounterIcon, ui::kLeftEdge);
    ui::Text& amount = AddText(pill, "Amount", "0", {{12, 0}, {kCounterSize.x - kCounterIcon - 16, 40}}, 28);
    return {pill.gameObject(), amount, picture.transform()};
}

/// The stars towards the next level: a bar with the level's number on a star at its left. Answers the star.
Transform& AddLevelBar(GameObject& parent) {
    GameObject& root = ui::AddRect(parent, "LevelBar", {{0, -kMargin - kCounterSize.y / 2}, kLevelBarSize, ui::kTop});
    ui::Image& fill = AddBar(root, "Bar", {{}, kLevelBarSize}, kStar);
    ui::Text& stars = AddHeadline(*fill.gameObject().parent(), "Stars", "", {{12, 0}, {120, 28}}, 20);
    ui::Image& star = AddIcon(root, "Star", icons::Star(), {-kLevelBarSize.x / 2, 0}, 52);
    ui::Text& level = AddHeadline(star, "Level", "1", {{0, -1}, {40, 30}}, 22);
    auto& bar = root.AddComponent<LevelProgressionBar>();
    bar.m_Slider = fill;
    bar.m_StarCountText = stars;
    bar.m_LevelText = level;
    bar.m_StarObject = star.transform();
    return star.transform();
}

/// The player's own level, in a small bar under the stars. Answers where experience icons land.
Transform& AddExperienceBar(GameObject& parent) {
    const float below = -kMargin - kCounterSize.y - 8 - kExperienceBarSize.y / 2;
    GameObject& root = ui::AddRect(parent, "ExperienceBar", {{0, below}, kExperienceBarSize, ui::kTop});
    ui::Image& fill = AddBar(root, "Bar", {{}, kExperienceBarSize}, palette::kSky);
    ui::Image& badge = AddPill(root, "Badge", {{-kExperienceBarSize.x / 2 - 10, 0}, {74, 28}}, palette::kNavy);
    ui::Text& level = AddHeadline(badge, "Level", "LVL 1", {{}, {70, 24}}, 16, palette::kNavy);
    auto& bar = root.AddComponent<PlayerLevelProgressionBar>();
    bar.m_Slider = fill;
    bar.m_LevelText = level;
    return badge.transform();
}

/// A fat arrow that points up, for the screen's edge, in the colour of what it leads to.
Prefab EdgeArrow(Color color) {
    return [color](GameObject& root) {
        ui::Rect::Of(root).SetSize(Vec2{kEdgeArrow});
        auto& arrow = root.AddComponent<ui::Image>();
        arrow.sprite = ui::Sprite(ui::Shape::Arrow, color);
        arrow.shadow = {{0, -3}, 6, {0, 0, 0, 0.25f}};
    };
}

/// Arrows at the screen's edge towards what is to be bought or done next while it is out of sight.
void AddEdgeArrows(GameObject& canvas) {
    auto& arrows = ui::AddRect(canvas, "EdgeArrows", ui::Stretched()).AddComponent<SpotArrow>();
    arrows.m_PurchareArrowPrefeb = EdgeArrow(kCash);
    arrows.m_TutorialArrowPrefeb = EdgeArrow(kStar);
}

/// Shows how to move, low on the screen where the thumb goes; the game state shows it until the first touch.
Tutorials& AddMovementHint(GameObject& canvas) {
    GameObject& holder = ui::AddRect(canvas, "MovementHint", ui::Stretched());
    GameObject& hint = ui::AddRect(holder, "Hint", {{0, 200}, {320, 150}, ui::kBottom});
    AddIcon(hint, "Finger", ui::Sprite::Emoji("👆"), {0, 30}, 84);
    AddHeadline(hint, "Text", "Drag to move", {{0, -44}, {320, 44}}, 30);
    hint.SetActive(false);
    auto& tutorials = holder.AddComponent<Tutorials>();
    tutorials.m_Tutorial = hint;
    return tutorials;
}

/// The counters along the top, with the level bar between them, the overlay that covers a store purchase, and the
/// hint to move, which gives way to any pop-up.
void AddCounters(GameObject& canvas, GameObject& bars, GameObject& notices) {
    const Vec2 corner{kMargin + kCounterSize.x / 2, -kMargin - kCounterSize.y / 2};
    Counter cash = AddCounter(bars, "Cash", icons::Cash(), {corner, kCounterSize, ui::kTopLeft});
    Counter gems = AddCounter(bars, "Gems", icons::Gem(), {{-corner.x, corner.y}, kCounterSize, ui::kTopRight});
    Counter tickets = AddCounter(bars, "Tickets", icons::Ticket(),
                                 {{-corner.x, corner.y - kCounterSize.y - 10}, kCounterSize, ui::kTopRight});
    Transform& star = AddLevelBar(bars);
    Transform& experience = AddExperienceBar(bars);

    GameObject& processing = ui::AddRect(canvas, "Processing", ui::Stretched());
    AddBackdrop(processing);
    AddHeadline(processing, "Text", "Processing...", {{}, {400, 60}}, 34);
    processing.SetActive(false);

    auto& manager = canvas.AddComponent<UIManager>();
    manager.m_MoneyText = cash.text;
    manager.m_GemText = gems.text;
    manager.m_TicketText = tickets.text;
    manager.m_GemHolder = gems.group;
    manager.m_TicketHolder = tickets.group;
    manager.m_ProcessingObject = processing;
    manager.m_Tutorials = AddMovementHint(notices);
    gems.group.SetActive(false);
    tickets.group.SetActive(false);

    AddFlyIns(canvas,
              {.cash = cash.icon, .gems = gems.icon, .tickets = tickets.icon, .stars = star, .experience = experience});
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
    // Hides itself: this store hands back what was bought by itself.
    const TextButton restore =
        AddButton(popup.card, "RestorePurchases", "Restore", {{0, 64}, {200, 56}, ui::kBottom}, kSky);
    auto& restorer = restore.object.AddComponent<RestorePurchaseButton>();
    restore.button.onClick.Subscribe(restorer, &RestorePurchaseButton::Press);
    popup.close.onClick.Subscribe(panel, &OptionPanel::DiActivatePanel);

    ui::Button& open =
        AddIconButton(hud, "OptionsButton", ui::Sprite(ui::Shape::Gear, kSlate),
                      {{kMargin + kOptionsButton / 2, kOptionsBelow}, Vec2{kOptionsButton}, ui::kTopLeft});
    open.onClick.Subscribe(panel, &OptionPanel::ActivatePanel);
}

/// The places that features fill: notices and side bars under the counters, then the pop-ups' layer.
HudSlots& AddSlots(GameObject& canvas) {
    auto& slots = canvas.AddComponent<HudSlots>();
    slots.notices = ui::AddRect(canvas, "Notices", ui::Stretched());
    const float top = kOptionsBelow - kOptionsButton / 2 - kBarGap;
    slots.leftBar = AddColumn(canvas, "LeftBar",
                              {{kMargin + kBarWidth / 2, top}, {kBarWidth, 0}, ui::kTopLeft, ui::kTop}, kBarSpacing)
                        .gameObject();
    slots.rightBar =
        AddColumn(canvas, "RightBar",
                  {{-kMargin - kBarWidth / 2, kRightBarTop}, {kBarWidth, 0}, ui::kTopRight, ui::kTop}, kBarSpacing)
            .gameObject();
    slots.bottomBar =
        AddColumn(canvas, "BottomBar", {{0, HudSlots::kBannerHeight + kMargin}, {300, 0}, ui::kBottom, ui::kBottom},
                  kBarSpacing)
            .gameObject();
    for (GameObject* bar : {&*slots.leftBar, &*slots.rightBar, &*slots.bottomBar})
        bar->GetComponent<ui::Layout>()->fitToContent = true;
    slots.panels = ui::AddRect(canvas, "Panels", ui::Stretched());
    return slots;
}

}  // namespace

GameObject& AddHud(GameObject& scene, const LevelUpDatabase& levelUps) {
    GameObject& canvas = ui::AddCanvas(scene, "HUD", ui::Canvas::Mode::Screen).gameObject();
    AddJoystick(canvas);
    AddEdgeArrows(canvas);
    HudSlots& slots = AddSlots(canvas);
    GameObject& bars = ui::AddRect(canvas, "Bars", ui::Stretched());
    AddCounters(canvas, bars, *slots.notices);
    AddOptions(canvas, bars);
    AddPanels(canvas, levelUps);
    slots.overlay = ui::AddRect(canvas, "Overlay", ui::Stretched());
    return canvas;
}

}  // namespace velmora::content
