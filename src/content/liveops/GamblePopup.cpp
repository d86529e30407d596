/*
 * Builds the card pick as a tree of interface objects under the HUD's panels and hands the parts
 * to a GambleController. The backdrop, title, card row, hint and close text are laid out at once,
 * but no card is: the controller gets MakeCard as a template, which dresses an empty object as a
 * card. The visible parts start switched off under a root that stays on. The tie to the level-up
 * panel needs another object of the floor, so it goes through Floor::Wire.
 */
#include "content/liveops/GamblePopup.h"

#include "content/floor/Floor.h"
#include "content/kit/Palette.h"
#include "content/ui/HudSlots.h"
#include "content/ui/Widgets.h"
#include "core/levelup/LevelUpPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "liveops/gamble/GambleController.h"
#include "liveops/gamble/UpgradeCard.h"
#include "presentation/cosmetic/Pulses.h"
#include "presentation/cosmetic/UIButtonScaleAnim.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr Vec2 kCard{164, 300};
constexpr float kCardSpacing = 10;
constexpr float kIcon = 84;

/// One card: the scope on top, the level on a star, the picture, the name, and the value now and next.
void MakeCard(GameObject& root) {
    // The card row's width is worked out from the same kCard, so a card of another size would no
    // longer fit it.
    ui::Rect::Of(root).SetSize(kCard);
    auto& background = root.AddComponent<ui::Image>();
    background.cornerRadius = 18;
    background.shadow = {{0, -5}, 6, kInk.WithAlpha(0.25f)};
    // This comes before the lookup of UIButtonScaleAnim below, because nothing else in this
    // function could have put that component on the root.
    ui::Button& press = MakePressable(root);
    auto& card = root.AddComponent<UpgradeCard>();
    card.cardBackground = background;
    card.uiButtonScaleAnim = root.GetComponent<UIButtonScaleAnim>();

    // The ring is 174 by 310, so it stands out 5 units on each side of the card, and its corners
    // are rounder to match.
    ui::Image& ring = AddPlate(root, "Outline", {{}, kCard + Vec2{10}}, kStar, 22);
    ring.stroke = 5;
    GameObject& outline = ring.gameObject();
    card.selectOutline = outline;
    ui::Image& scope = AddPill(root, "Scope", {{0, 124}, {140, 34}}, kWhite.WithAlpha(0.85f));
    card.upgradeScopeLabel = AddText(scope, "Text", "", {{}, {130, 30}}, 20);
    ui::Image& star = AddIcon(root, "Level", {ui::Shape::Star, kStar}, {-54, 78}, 54);
    card.upgradeLevelLabel = AddHeadline(star, "Text", "1", {{0, -2}, {40, 30}}, 22, Deeper(kGold));
    card.upgradeIcon = AddIcon(root, "Icon", {}, {0, 56}, kIcon);
    ui::Text& name = AddHeadline(root, "Name", "", {{0, -20}, {150, 56}}, 20);
    name.wrap = true;
    card.upgradeNameLabel = name;
    card.textOutlines.push_back(name);
    ui::Image& values = AddPill(root, "Values", {{0, -80}, {150, 40}}, kWhite);
    card.currentValLabel = AddText(values, "Now", "", {{-44, 0}, {60, 32}}, 20);
    ui::Image& arrow = AddIcon(values, "Arrow", {ui::Shape::Arrow, kCash}, {0, 0}, 22);
    arrow.transform().SetLocalRotation(Euler({0, 0, -90}));  // From the value now to the next.
    card.upgradeArrowIcon = arrow;
    card.nextValLabel = AddText(values, "Next", "", {{44, 0}, {60, 32}}, 20, Deeper(kCash));

    // Centred at -126 and 50 high, the button spans -151 to -101, just below the values pill,
    // which ends at -100.
    TextButton ad = AddAdButton(root, "Ad", "TAKE", {{0, -126}, {140, 50}});
    card.buttonAd = ad.object;
    card.pressMeAnimation = ad.object.AddComponent<PressMeAnimationAD>();
    ad.button.onClick.Subscribe(card, &UpgradeCard::CollectAdButton);
    ad.object.SetActive(false);
    ui::Image& mask = AddPlate(root, "Collected", {{}, kCard}, kInk.WithAlpha(0.35f), 18);
    AddIcon(mask, "Check", {ui::Shape::Check, kCash}, {0, 30}, 90);
    card.cardCollectedMask = mask.gameObject();
    mask.gameObject().SetActive(false);
    outline.SetActive(false);

    // The two looks differ only in colour. The card keeps both, since its upgrade is not known
    // while it is being built.
    card.global = {.cardBg = {ui::Shape::Box, Lighter(kBlue, 0.55f)},
                   .arrowIcon = {ui::Shape::Arrow, kBlue},
                   .textColor = Deeper(kBlue),
                   .outlineColor = Deeper(kBlue)};
    card.floor = {.cardBg = {ui::Shape::Box, Lighter(kTeal, 0.55f)},
                  .arrowIcon = {ui::Shape::Arrow, kTeal},
                  .textColor = Deeper(kTeal),
                  .outlineColor = Deeper(kTeal)};
    // A press on the card itself and a press on its ad button go to different handlers of the same
    // UpgradeCard.
    press.onClick.Subscribe(card, &UpgradeCard::SetCardCollected);
}

}  // namespace

// The HUD must stand first, since its panels slot is used here without a check.
void AddGamblePopup(Floor& floor) {
    GameObject& root = ui::AddRect(*HudSlots::Get().panels, "GamblePopUp", ui::Stretched());
    // The controller sits on the root, which is never switched off here; only the backdrop and the
    // block are hidden.
    auto& pick = root.AddComponent<GambleController>();
    ui::CanvasGroup& backdrop = AddBackdrop(root);
    backdrop.gameObject().SetActive(false);
    pick.backgroundGroup = backdrop;
    GameObject& block = ui::AddRect(root, "Block", ui::Stretched());
    pick.gambleBlock = block;
    ui::Image& title = AddPill(block, "Title", {{0, 250}, {420, 76}}, kGem);
    AddHeadline(title, "Text", "CHOOSE AN UPGRADE", {{0, 1}, {390, 56}}, 34, Deeper(kGem));
    pick.upgradeTitle = title.transform();
    // Room for three cards and the two gaps between them: 3 * 164 + 2 * 10 = 512 wide and 300
    // high.
    GameObject& cards =
        AddRow(block, "Cards", {{0, 20}, {3 * kCard.x + 2 * kCardSpacing, kCard.y}}, kCardSpacing).gameObject();
    pick.upgradeItemsHolder = cards;
    pick.upgradeItemTemplate = MakeCard;
    ui::Image& hint = AddPill(block, "Hint", {{0, -170}, {360, 50}}, kInk.WithAlpha(0.75f));
    AddText(hint, "Text", "TAP A CARD: ONE IS FREE", {{}, {340, 40}}, 22, kWhite);
    pick.buttonDescription = hint.transform();
    ui::Text& close = AddHeadline(block, "Close", "CLOSE", {{0, -260}, {200, 60}}, 34);
    MakePressable(close).onClick.Subscribe(pick, &GambleController::OnCloseButton);
    close.gameObject().SetActive(false);
    pick.closeButtonText = close;
    block.SetActive(false);

    // The link runs both ways: the pick learns the level-up pop-up and the level-up panel learns
    // this block. The captures refer to the objects themselves, not to locals of this function, so
    // they stay good after it returns.
    floor.Wire([&floor, &pick, &block] {
        LevelUpPanel& levelUp = floor.Get<LevelUpPanel>();
        pick.levelUpPanel = levelUp.m_LevelUpPopUp.get();
        levelUp.m_GamblePopUp = block;
    });
}

}  // namespace velmora::content
