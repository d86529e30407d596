/*
 * Builds the level-up pop-up and hands its pieces to a LevelUpPanel, which is returned to the
 * caller. The root stays active and carries the panel; the backdrop and the pop-up start off, as
 * do the two groups of buttons inside it. Rays, glow and horns are added first so that they lie
 * behind the medal, followed by the reward card with its four tiles and then the buttons. After
 * the widgets exist, the second half fills the panel's fields and subscribes the buttons to its
 * methods.
 */
#include "content/ui/Widgets.h"
#include "content/ui/panels/Panels.h"
#include "core/levelup/LevelUpPanel.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/cosmetic/Pulses.h"
#include "presentation/guidance/ActivateElevatorUIButton.h"

namespace velmora::content {
namespace {

using namespace palette;

// Positions are measured from the centre of the screen. From top to bottom: the medal spans y 325
// to 145, the card 25 to -185, the double button -210 to -290 and the collect button -314 to -386.
// Moving or resizing one means checking its neighbours.
constexpr Vec2 kMedalAt{0, 235};
constexpr float kMedal = 180;
constexpr float kBeam = 540;
constexpr float kGlow = 330;
constexpr float kHorn = 96;
constexpr float kHornsApart = 160;
constexpr Vec2 kCardAt{0, -80};
constexpr Vec2 kCardSize{470, 210};
// Four tiles and three gaps take 4 x 104 + 3 x 8 = 440 of the card's 470, so a fifth tile would
// not fit at this size.
constexpr Vec2 kTileSize{104, 150};
constexpr float kTileSpacing = 8;
constexpr float kTileIcon = 76;
constexpr Vec2 kDoubleAt{0, -250};
constexpr Vec2 kDoubleSize{280, 80};
constexpr Vec2 kCollectAt{0, -350};
constexpr Vec2 kCollectSize{240, 72};

// References to the parts of one tile that the panel needs. `label` is the transform of the whole
// tile, not of its caption. A const Tile still gives access to parts that can be changed.
struct Tile {
    Transform& label;
    ui::Image& icon;
    ui::Text& text;
    ParticleSystem& sparkles;
};

/// One reward: its picture over its amount or name. It starts at scale 0, for the pop-up to grow it.
Tile AddTile(GameObject& row, std::string name, ui::Sprite icon, std::string text) {
    ui::Image& plate = AddPlate(row, std::move(name), {{}, kTileSize});
    // The picture covers y 58 to -18 and the caption -28 to -64, so they stay apart within the
    // tile's 150 units.
    ui::Image& picture = AddIcon(plate, "Icon", std::move(icon), {0, 20}, kTileIcon);
    ui::Text& caption = AddText(plate, "Text", std::move(text), {{0, -46}, {kTileSize.x - 10, 36}}, 24);
    // Centred on the picture and placed under the tile, so the sparkles move with it.
    ParticleSystem& sparkles = AddSparkles(plate, "Sparkles", {0, 20});
    plate.transform().SetLocalScale(0);
    return {plate.transform(), picture, caption, sparkles};
}

/// A party horn at the medal's side, turning about its mouthpiece.
Transform& AddHorn(GameObject& parent, std::string name, float side) {
    const Vec2 at = kMedalAt + Vec2{side * kHornsApart, -60};
    auto& horn = ui::Add<ui::Image>(parent, std::move(name), {at, Vec2{kHorn}, ui::kCenter, {0.5f - 0.5f * side, 0}});
    horn.sprite = ui::Sprite::Emoji("🎉");
    // The picture points to the upper right: the right-hand horn is its mirror.
    if (side > 0) horn.transform().SetLocalScale({-1, 1, 1});
    return horn.transform();
}

}  // namespace

LevelUpPanel& AddLevelUpPopup(GameObject& hudCanvas, ActivateElevatorUIButton& elevator,
                              const LevelUpDatabase& rewards) {
    GameObject& root = ui::AddRect(hudCanvas, "LevelUp", ui::Stretched());
    ui::CanvasGroup& background = AddBackdrop(root);
    background.gameObject().SetActive(false);
    GameObject& popUp = ui::AddRect(root, "PopUp", ui::Stretched());
    popUp.SetActive(false);

    ui::Image& beam = AddRays(popUp, "Beam", kMedalAt, kBeam);
    // The glow gets a group of its own, so it can be faded without touching the medal or the rays.
    GameObject& light = ui::AddRect(popUp, "Light", ui::Stretched());
    auto& lightGroup = light.AddComponent<ui::CanvasGroup>();
    ui::Image& glow =
        AddIcon(light, "Glow", {ui::Shape::Circle, Lighter(kYellow, 0.5f).WithAlpha(0.8f)}, kMedalAt, kGlow);
    glow.softness = kGlow / 3;
    Transform& hornL = AddHorn(popUp, "HornL", -1);
    Transform& hornR = AddHorn(popUp, "HornR", 1);

    // Star, number and ribbon are children of the medal, so animating the medal's transform
    // carries them along.
    ui::Image& medal = AddIcon(popUp, "Medal", {ui::Shape::Seal, kGold}, kMedalAt, kMedal);
    AddIcon(medal, "Star", {ui::Shape::Star, kYellow}, {0, 4}, 0.72f * kMedal);
    // The number is a starting text; the panel receives this widget as `m_LevelText`.
    ui::Text& level = AddHeadline(medal, "Level", "2", {{0, 0}, {110, 70}}, 60, Deeper(kGold));
    ui::Image& ribbon = AddPill(medal, "Ribbon", {{0, -kMedal / 2 - 14}, {300, 64}}, kBlue);
    ribbon.shading = 0.1f;
    ribbon.shadow = {{0, -4}, 0, Deeper(kBlue, 0.26f)};
    AddHeadline(ribbon, "Text", "LEVEL UP!", {{0, 1}, {270, 50}}, 36, Deeper(kBlue));
    ParticleSystem& medalConfetti = AddConfetti(popUp, "Confetti", kMedalAt);

    ui::Image& card = AddCard(popUp, "Rewards", {kCardAt, kCardSize});
    GameObject& row = AddRow(card, "Row", {{}, {kCardSize.x, kTileSize.y}}, kTileSpacing).gameObject();
    // The panel gets the texts of the first three tiles, and the pictures of the middle two, which
    // start empty. The key's "+1" and its picture are not passed on, so they are set for good
    // here.
    const Tile cash = AddTile(row, "Cash", icons::Cash(), "+0");
    const Tile first = AddTile(row, "FirstReward", {}, "");
    const Tile second = AddTile(row, "SecondReward", {}, "");
    const Tile key = AddTile(row, "Key", icons::Key(), "+1");

    TextButton doubled = AddAdButton(popUp, "Double", "x2", {kDoubleAt, kDoubleSize});
    doubled.object.SetActive(false);
    // The way out appears with the collect button: both take the single reward.
    GameObject& exits = ui::AddRect(popUp, "Collect", ui::Stretched());
    auto& collectGroup = exits.AddComponent<ui::CanvasGroup>();
    TextButton collect = AddButton(exits, "Collect", "Collect", {kCollectAt, kCollectSize});
    collect.object.AddComponent<PressMeAnimation>();
    // An unseen rectangle with the card's place and size. AddCloseButton hangs from its parent's
    // corner, so the cross appears on the card's corner while still belonging to the `exits`
    // group.
    ui::Button& close = AddCloseButton(ui::AddRect(exits, "CardCorner", {kCardAt, kCardSize}));
    exits.SetActive(false);

    auto& panel = root.AddComponent<LevelUpPanel>();
    panel.m_LevelUpPopUp = popUp;
    panel.m_Background = background;
    panel.m_LevelUpMedalImage = medal.transform();
    panel.m_Beam = beam.transform();
    panel.m_Light = lightGroup;
    panel.m_HornL = hornL;
    panel.m_HornR = hornR;
    // Fills two lists in step: the sparkles at an index belong to the label at the same index. The
    // order matches the row from left to right, with the key last, at index 3.
    for (const Tile* tile : {&cash, &first, &second, &key}) {
        panel.m_Labels.push_back(tile->label);
        panel.m_RewardParticalsSystem.push_back(tile->sparkles);
    }
    // The same transform as the last entry in `m_Labels`, given separately so that the key's tile
    // can be handled by itself.
    panel.m_KeyObject = key.label;
    panel.m_MedalUiParticals = medalConfetti;
    panel.m_LevelText = level;
    panel.m_FirstRewardSlot = first.icon;
    panel.m_FirstRewardText = first.text;
    panel.m_SecondRewardSlot = second.icon;
    panel.m_SecondRewardText = second.text;
    panel.m_MoneyRewardText = cash.text;
    // The group around the collect button and the cross, not the button itself, so both show and
    // fade together.
    panel.m_CollectButton = collectGroup;
    panel.m_Reward2XButton = doubled.object;
    panel.m_ActivateElevatorUIButton = elevator;
    panel.m_LevelUpDatabase = rewards;
    collect.button.onClick.Subscribe(panel, &LevelUpPanel::ContinueButton);
    close.onClick.Subscribe(panel, &LevelUpPanel::ContinueButton);
    doubled.button.onClick.Subscribe(panel, &LevelUpPanel::GiveRewardWatchAD);
    return panel;
}

}  // namespace velmora::content
