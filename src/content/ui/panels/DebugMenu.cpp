/*
 * Builds the debug menu on the HUD canvas: a corner button, a popup with a column of switches and
 * actions, and a list of steps that opens over it. One root object stays active and carries the
 * components that act on the menu, while the popup and the step list below it start switched off.
 * AddDebugMenu creates the widgets first, then hands them to those components and subscribes the
 * buttons to their methods. Siblings are added from back to front: corner button, popup, step
 * list.
 */
#include "content/ui/Widgets.h"
#include "content/ui/panels/Panels.h"
#include "core/loading/QuitTImeDebug.h"
#include "core/loading/ResetProgress.h"
#include "core/unlock/Unlockobecjtcount.h"
#include "presentation/debug/DebugPanel.h"
#include "presentation/debug/DebugUnlockLevel.h"
#include "presentation/debug/ProgressionDebugElement.h"

namespace velmora::content {
namespace {

using namespace palette;

// The height has to hold ten entries of 56 with nine gaps of 10, which is 650, in the 684 left
// under the header. An eleventh would need 716.
constexpr Vec2 kMenuSize{440, 760};
constexpr Vec2 kMenuButtonSize{380, 56};
constexpr float kMenuButtonSpacing = 10;
constexpr float kCornerButton = 44;
constexpr float kMargin = 14;
// Larger than kMenuSize, by 15 on each side and 10 above and below, so that the open list hides
// the menu's card.
constexpr Vec2 kStepsSize{470, 780};
// Fits the list's window, which is 450 wide, together with the 6 units of padding on either side.
constexpr Vec2 kStepRowSize{430, 50};

/// A step of the floor: its id, its kind and its price, on a plate that jumps to it when pressed.
void StepRow(GameObject& row) {
    ui::Rect::Of(row).SetSize(kStepRowSize);
    auto& plate = row.AddComponent<ui::Image>();
    plate.color = kInset;
    plate.cornerRadius = 12;
    MakePressable(row);
    AddText(row, "ProgressId", "", {{12, 0}, {100, 34}, ui::kLeftEdge, ui::kLeftEdge}, 20);
    AddText(row, "ProgressTag", "", {{0, 0}, {210, 34}}, 18);
    AddText(row, "ProgressCost", "", {{-12, 0}, {80, 34}, ui::kRightEdge, ui::kRightEdge}, 20);
}

/// A switch shows its state by its colour and its words; the panel sets both on its first frame.
TextButton AddMenuButton(GameObject& column, std::string name, Color color = kSteel, ui::Sprite icon = {}) {
    return AddButton(column, std::move(name), "", {{}, kMenuButtonSize}, color, std::move(icon));
}

}  // namespace

void AddDebugMenu(GameObject& hudCanvas) {
    // Fills the canvas, so the corner button and the popup are placed against the canvas's own
    // edges and centre.
    GameObject& root = ui::AddRect(hudCanvas, "Debug", ui::Stretched());
    // Beneath the menu, which covers it while open.
    ui::Button& open = AddIconButton(
        root, "DebugButton", ui::Sprite::Emoji("🐞"),
        {{kMargin + kCornerButton / 2, kMargin + kCornerButton / 2}, Vec2{kCornerButton}, ui::kBottomLeft});
    Popup popup = AddPopup(root, "DebugPanel", "Debug", kMenuSize, kSlate);
    auto& panel = root.AddComponent<DebugPanel>();
    // Each entry pairs a ground colour with a wall colour for the palette button to work with.
    // Despite the member names, plain colours are given here.
    panel.m_Textures = {
        {.m_GroundTexture = kPaving, .m_ColorPalleteMaterial = kWall},
        {.m_GroundTexture = kLawn, .m_ColorPalleteMaterial = kCream},
        {.m_GroundTexture = kSilver, .m_ColorPalleteMaterial = kSky},
    };

    // Moved down by half the header's height and shortened by all of it, so the column is centred
    // in the part of the card below the title.
    GameObject& column =
        AddColumn(popup.card, "Buttons", {{0, -kPopupHeader / 2}, {kMenuButtonSize.x, kMenuSize.y - kPopupHeader}},
                  kMenuButtonSpacing)
            .gameObject();
    // Creates a switch and binds it to the panel in one step: the face and the caption go into the
    // panel's own fields, passed by reference, and a press calls `flip`. It captures locals by
    // reference, so it must not be kept beyond this function.
    const auto addSwitch = [&](std::string name, Required<ui::Image>& face, Required<ui::Text>& text,
                               void (DebugPanel::*flip)()) {
        TextButton button = AddMenuButton(column, std::move(name));
        face = button.face;
        text = button.text;
        button.button.onClick.Subscribe(panel, flip);
    };
    addSwitch("Ads", panel.m_ButtonNoAds, panel.m_TextNoAds, &DebugPanel::OnAdDisableEnable);
    addSwitch("VideoReward", panel.m_ButtonRewardVIdeoDisable, panel.m_TextVideoRewardDisableText,
              &DebugPanel::OnVideoRewardDisableEnable);
    addSwitch("Banners", panel.m_ButtonBannerDisable, panel.m_TextBannerAd, &DebugPanel::ChangeBannerAd);
    addSwitch("GameSpeed", panel.m_ButtonIncreaseProjectSpeed, panel.m_IncreaseProjectSpeedText,
              &DebugPanel::OnIncreaseProjectSpeedDisableEnable);

    // From here on the buttons have fixed captions, set at once because AddMenuButton leaves them
    // empty.
    TextButton palette = AddMenuButton(column, "Palette", kPurple, ui::Sprite::Emoji("🎨"));
    palette.text.SetText("Palette");
    palette.button.onClick.Subscribe(panel, &DebugPanel::ButtonChangePalleteGame);
    TextButton complete = AddMenuButton(column, "CompleteLevel", kGold, icons::Star());
    complete.text.SetText("Complete level");
    // The component sits on the button it serves, so it shares that button's object and active
    // state.
    auto& unlock = complete.object.AddComponent<DebugUnlockLevel>();
    complete.button.onClick.Subscribe(unlock, &DebugUnlockLevel::UnlockLeve);
    TextButton steps = AddMenuButton(column, "Steps", kNavy, ui::Sprite::Emoji("📋"));
    steps.text.SetText("Steps");
    TextButton reset = AddMenuButton(column, "Reset", kRed, ui::Sprite::Emoji("🗑"));
    reset.text.SetText("Reset progress");
    auto& resetter = reset.object.AddComponent<ResetProgress>();
    reset.button.onClick.Subscribe(resetter, &ResetProgress::ResetProgres);
    // The game state finds its counter here when it is placed.
    ui::Text& count = AddText(column, "ObjectCount", "", {{}, kMenuButtonSize}, 22);
    count.gameObject().AddComponent<Unlockobecjtcount>().m_Text = count;
    ui::Text& quitTime = AddText(column, "QuitTime", "", {{}, kMenuButtonSize}, 22);
    quitTime.gameObject().AddComponent<QuitTImeDebug>().m_Text = quitTime;

    // The steps cover the menu while open; their cross closes them again.
    ui::Image& stepsCard = AddCard(root, "StepList", {{}, kStepsSize});
    // Without this, a press between the rows could fall through to the menu buttons underneath.
    stepsCard.blocksPresses = true;
    AddText(stepsCard, "Title", "Steps", {{0, -36}, {300, 48}, ui::kTop}, 32);
    ui::Button& closeSteps = AddCloseButton(stepsCard);
    // The window runs from 90 below the card's top, clear of the title, to 10 above its bottom.
    ui::ScrollView& list = AddList(stepsCard, "Rows", {{0, -40}, {kStepsSize.x - 20, kStepsSize.y - 100}});
    stepsCard.gameObject().SetActive(false);
    auto& progression = root.AddComponent<ProgressionDebugElement>();
    // The function itself is handed over, so rows are built later under `rowHolder`, which is the
    // scrolling column and not the window around it.
    progression.rowTemplate = StepRow;
    progression.contentBlock = stepsCard.gameObject();
    progression.rowHolder = list.content->transform();
    // Opening and closing go to the same method, so it is one toggle that both buttons share.
    steps.button.onClick.Subscribe(progression, &ProgressionDebugElement::OnButtonPressed);
    closeSteps.onClick.Subscribe(progression, &ProgressionDebugElement::OnButtonPressed);

    // Captures pointers to the two objects and not `popup`, a local that is gone by the time a
    // button is pressed. Card and backdrop change together, so the screen is not left dimmed
    // without a menu.
    const auto show = [card = &popup.card, backdrop = &popup.backdrop.gameObject()](bool shown) {
        card->SetActive(shown);
        backdrop->SetActive(shown);
    };
    popup.close.onClick.Subscribe(panel, [show] { show(false); });
    open.onClick.Subscribe(panel, [show] { show(true); });
    // Last: it switches the whole menu off in builds that do not ask for it.
    root.AddComponent<DebugOnOFf>();
}

}  // namespace velmora::content
