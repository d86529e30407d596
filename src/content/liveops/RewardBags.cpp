#include "content/liveops/RewardBags.h"

#include "content/floor/Floor.h"
#include "content/kit/Kit.h"
#include "content/labels/Labels.h"
#include "content/ui/HudSlots.h"
#include "content/ui/Widgets.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "engine/physics/Collider.h"
#include "liveops/RewardManager.h"
#include "liveops/bags/OpenVideoReward.h"
#include "liveops/bags/Reward.h"
#include "liveops/bags/RewardAnimation.h"
#include "liveops/bags/RewardButtonUI.h"
#include "liveops/bags/RewardLabel.h"
#include "production/player/Mover.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The player reaches a bag from this far.
constexpr float kReach = 1.3f;
constexpr float kModelHeight = 0.35f;
constexpr float kLabelHeight = 2.1f;
constexpr Vec2 kButtonAt{0, 112};
constexpr Vec2 kButtonSize{130, 58};
constexpr Color kSack = Color::Hex(0xD9B77E);

/// A tied sack with bundles of notes standing out of its neck.
Model BagModel() {
    Model notes;
    for (int i = -1; i <= 1; ++i) {
        const auto turn = static_cast<float>(i);
        notes.RoundBox({0.3f, 0.05f, 0.42f}, 0.02f, i == 0 ? Lighter(kCash, 0.15f) : kCash,
                       {0.09f * turn, 0.98f, 0.02f * turn}, {80, 12 * turn, 18 * turn});
    }
    return Model()
        .RoundShadow(0.5f)
        .Ellipsoid({0.42f, 0.4f, 0.4f}, kSack, {0, 0.42f, 0})
        .Cone(0.2f, 0.14f, 0.16f, kSack, {0, 0.84f, 0})
        .Torus(0.15f, 0.045f, Darker(kCash, 0.1f), {0, 0.84f, 0})
        .Add(notes)
        .Disc(0.15f, kGold, {0, 0.46f, -0.39f}, {-85, 0, 0})
        .Disc(0.1f, Darker(kGold, 0.15f), {0, 0.462f, -0.4f}, {-85, 0, 0});
}

/// A white card with the sum, under the one button that the player near it may press: both stay clear of the
/// player's head.
void BuildBagLabel(GameObject& root) {
    GameObject& sign = AddSign(root);
    ui::Image& card = AddBubble(sign, {150, 62});
    ui::Text& sum = AddText(card, "Sum", "", {{6, 0}, {130, 50}}, 32);
    sum.icon = icons::Cash();

    auto& label = root.AddComponent<RewardLabel>();
    label.m_Text = sum;
    TextButton ticket = AddButton(sign, "TicketButton", "1", {kButtonAt, kButtonSize}, kTicket, icons::Ticket());
    ticket.button.onClick.Subscribe(label, &RewardLabel::GiveRewardBagUseTicked);
    TextButton ad = AddAdButton(sign, "WatchAdButton", "Get", {kButtonAt, kButtonSize});
    ad.button.onClick.Subscribe(label, &RewardLabel::GiveRewardBagWatchAD);
    label.m_TicketButton = ticket.object;
    label.m_WatchAdButton = ad.object;
    ticket.object.SetActive(false);
    ad.object.SetActive(false);
}

/// On the left side of the HUD, with the offers; its loop shows it now and then.
void AddCashButton() {
    GameObject& bar = *HudSlots::Get().leftBar;
    SideButton side = AddSideButton(bar, "CashRewardButton", icons::Cash(), "+0", kWhite);
    AddIcon(side.object, "Video", icons::Video(), {-4, -4}, 28, ui::kTopRight);
    auto& button = side.object.AddComponent<RewardCashButton>();
    button.m_MoneyText = side.caption;
    side.button.onClick.Subscribe(button, &RewardCashButton::ActivateBagReward);
    side.object.SetActive(false);
    // The loop stays on while the button is off; it holds no rectangle, so the bar leaves it out.
    bar.AddChild("CashRewardLoop").AddComponent<RewardButtonUI>().m_ButtonReward = button;
}

}  // namespace

Fixture RewardBag() {
    return [](Site& site) {
        GameObject& bag = site.body;
        bag.SetTag(Reward::kTag);
        bag.AddComponent<SphereCollider>(kReach, kUp * kModelHeight);
        bag.AddComponent<UnlockableItem>();
        auto& reward = bag.AddComponent<Reward>();
        reward.m_RewardAnimation = AddModel(bag, "Model", Cached(BagModel)).AddComponent<RewardAnimation>();
        reward.m_LabelPosition = bag.AddChild("LabelPosition", kUp * kLabelHeight);
        site.AddMarker(site.root, "Stand", kZero);
        // Hidden until the progression offers it.
        bag.SetActive(false);
    };
}

void AddRewardBags(Floor& floor, int startValue) {
    SetLabelTemplate(LabelEnum::RewardBagLabel, BuildBagLabel);

    GameObject& keeper = floor.root().AddChild("RewardManager");
    keeper.AddComponent<SaveableEntity>(floor.SaveId("RewardManager"));
    auto& rewards = keeper.AddComponent<RewardManager>();
    rewards.m_MoneyReward = startValue;
    rewards.m_FloorNumber = floor.number();

    GameObject& player = floor.site("Player").body;
    player.AddComponent<OpenVideoReward>().m_Mover = player.GetComponent<Mover>();
    AddCashButton();
}

}  // namespace velmora::content
