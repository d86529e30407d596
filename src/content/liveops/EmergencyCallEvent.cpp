/*
 * Builds the emergency call event and the rush hour that goes with it: two saved managers, the
 * siren on the floor, the popup panel and the HUD buttons. The event and the rush hour managers
 * point at each other, and the panel's visuals and the HUD components are given the managers they
 * follow. Construction goes from the managers to the siren, then the panel, then the HUD buttons,
 * because each step takes references made by the one before. The game manager, the reward manager
 * and the workers are collected last, in a Wire callback.
 */
#include "content/liveops/EmergencyCallEvent.h"

#include "content/floor/Floor.h"
#include "content/liveops/RushHourSiren.h"
#include "content/ui/HudSlots.h"
#include "content/ui/Widgets.h"
#include "core/GameManager.h"
#include "core/loading/LoadingBar.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "liveops/RewardManager.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/event/EmergencyCallPanel.h"
#include "liveops/event/EmergencyCallVisuals.h"
#include "liveops/event/EmergencyEventButtonHolder.h"
#include "liveops/event/MilestoneButton.h"
#include "liveops/rush/RushHourWatchAddBuffTimer.h"
#include "liveops/rush/SirenaManager.h"
#include "liveops/rush/SirenaObject.h"
#include "presentation/widgets/UITextTimer.h"
#include "staff/AiWorker.h"

namespace velmora::content {
namespace {

using namespace palette;

constexpr Vec2 kPanelSize{470, 640};
// Width of the progress bar; half of it is also how far the marker may travel from the middle.
constexpr float kTrack = 380;
constexpr Vec2 kMilestoneSize{132, 168};
constexpr Vec2 kMainButton{240, 72};

// Adds a minutes timer to the object and ties it to the label it writes. It does not start the
// timer. The label must live as long as the timer does.
UITextTimer& AddCountdown(GameObject& object, ui::Text& label) {
    auto& timer = object.AddComponent<UITextTimer>();
    timer.format = UITextTimer::Format::MINUTES;
    timer.buttonLabel = label;
    return timer;
}

/// The HUD's side: the event's button, and under it the countdown of a rush hour bought with an ad.
void AddHudButtons(GameObject& bar, EmergencyCallEventManager& event, SirenaManager& rush, EmergencyCallPanel& panel) {
    SideButton button = AddSideButton(bar, "EmergencyEventButton", ui::Sprite::Emoji("🚑"), "30min", kEmergency);
    GameObject& claim = AddBadge(button.object, "ClaimReward");
    // The badge must come with an Image, which is recoloured here to the cash colour.
    claim.GetComponent<ui::Image>()->color = kCash;
    claim.SetActive(false);
    // The holder sits on the bar and not on the button, so it stays active while the button it
    // controls is hidden.
    auto& holder = bar.AddComponent<EmergencyEventButtonHolder>();
    holder.m_Button = button.object;
    holder.m_ClaimReward = claim;
    // The same caption is both the holder's text and the countdown's label, so whichever writes
    // last is what shows.
    holder.m_Text = button.caption;
    holder.m_UITextTimer = AddCountdown(button.object, button.caption);
    holder.m_EmergencyCallEventManager = event;
    button.button.onClick.Subscribe(panel, &EmergencyCallPanel::ActivatePanel);
    button.object.SetActive(false);

    SideButton buff = AddSideButton(bar, "RushHourBuff", ui::Sprite::Emoji("🚨"), "3:00");
    // Also on the bar, for the same reason: the buff's button starts hidden and its controller
    // must not be hidden with it.
    auto& timer = bar.AddComponent<RushHourWatchAddBuffTimer>();
    timer.m_WatchAdBuff = buff.object;
    timer.m_UITextTimer = AddCountdown(buff.object, buff.caption);
    timer.m_SirenaManager = rush;
    buff.object.SetActive(false);
}

/// One milestone: the patients it needs, the cash it pays, and its claim or its tick.
MilestoneButton& AddMilestone(GameObject& row, int index) {
    // The index counts from zero and is kept as the milestone's ID, while the object's name counts
    // from one: index 0 becomes Milestone1.
    ui::Image& plate = AddPlate(row, fmt::format("Milestone{}", index + 1), {{}, kMilestoneSize});
    AddIcon(plate, "Patient", ui::Sprite::Emoji("🤒"), {-26, 56}, 34);
    ui::Text& patients = AddText(plate, "Patients", "0", {{22, 56}, {70, 34}}, 24);
    AddIcon(plate, "Cash", icons::Cash(), {0, 10}, 44);
    ui::Text& cash = AddText(plate, "Amount", "0", {{0, -24}, {120, 30}}, 24);
    TextButton claim = AddButton(plate, "Claim", "Claim", {{0, -62}, {116, 44}});
    // The tick lies exactly where the claim button is. Both start hidden, so a milestone not yet
    // reached shows neither.
    ui::Image& taken = AddIcon(plate, "Taken", {ui::Shape::Check, kCash}, {0, -62}, 40);

    auto& milestone = plate.gameObject().AddComponent<MilestoneButton>();
    milestone.m_IDButton = index;
    milestone.m_MilestoneText = cash;
    milestone.m_PatientsText = patients;
    milestone.m_MilestoneTakeCash = claim.object;
    milestone.m_MilestoneCashTakedVisual = taken.gameObject();
    claim.button.onClick.Subscribe(milestone, &MilestoneButton::Button);
    claim.object.SetActive(false);
    taken.gameObject().SetActive(false);
    return milestone;
}

/// The panel: the time, the progress towards the milestones, the milestones, rush hour, and start or claim all.
EmergencyCallPanel& AddPanel(GameObject& panels, EmergencyCallEventManager& event, SirenaManager& rush) {
    Popup popup = AddPopup(panels, "EmergencyCall", "Emergency calls", kPanelSize, kEmergency);
    GameObject& card = popup.card;
    // The lower edge of the popup's header, measured from the card's centre. The rows below are
    // placed downwards from it, so they move together when the panel's height changes.
    const float top = kPanelSize.y / 2 - kPopupHeader;

    // The visuals and the panel are both on the popup's root and refer to each other; the visuals'
    // side of the link is set at the end of this function.
    auto& visuals = popup.root.AddComponent<EmergencyCallVisuals>();
    auto& panel = popup.root.AddComponent<EmergencyCallPanel>();
    panel.m_Body = card;
    panel.m_Background = popup.backdrop;
    panel.m_EmergencyCallVisuals = visuals;
    panel.m_EmergencyCallEventManager = event;
    popup.close.onClick.Subscribe(panel, &EmergencyCallPanel::DiActivatePanel);

    // The time left once running; the event's length before.
    ui::Image& timer = AddPill(card, "Timer", {{0, top - 34}, {200, 44}}, kInset);
    AddTimerIcon(timer, "Clock", {26, 0}, 34, ui::kLeftEdge);
    ui::Text& left = AddText(timer, "Left", "30:00", {{16, 0}, {140, 36}}, 26);
    visuals.m_TimerText = timer.gameObject();
    visuals.m_PanelTimer = AddCountdown(timer.gameObject(), left);
    // Takes the same height as the timer pill, as only one of the two is meant to be seen at a
    // time.
    visuals.m_DurationText = AddText(card, "Duration", "", {{0, top - 34}, {400, 36}}, 24, kSlate);

    // The healed patients against the last milestone.
    ui::Image& fill = AddBar(card, "Progress", {{0, top - 94}, {kTrack, 30}}, kEmergency);
    visuals.m_ProgressFill = fill;
    // AddBar returns the fill, so the track is reached as its parent. The marker goes on the
    // track, where the fill's changes do not affect it.
    GameObject& track = *fill.gameObject().parent();
    ui::Image& marker = AddIcon(track, "Marker", ui::Sprite::Emoji("🚑"), {}, 46);
    auto& progress = track.AddComponent<LoadingBar>();
    // The loading bar is given the ambulance marker, not the fill. Its largest x is 380 / 2 = 190,
    // the right end of a track centred on zero.
    progress.m_BarImage = ui::Rect::Of(marker.gameObject());
    progress.m_HealthBarMaxXCordinate = kTrack / 2;
    visuals.m_LoadingBar = progress;
    AddIcon(card, "Healed", ui::Sprite::Emoji("🤒"), {-40, top - 140}, 36);
    visuals.m_CountText = AddText(card, "Count", "0/0", {{24, top - 140}, {110, 34}}, 28);

    GameObject& row = AddRow(card, "Milestones", {{0, top - 250}, {kPanelSize.x, kMilestoneSize.y}}, 10).gameObject();
    // The number of plates follows the event manager's constant. The plates alone take 132 each,
    // so three need 396 of the card's 470, while four would need 528 and no longer fit.
    for (int i = 0; i < static_cast<int>(EmergencyCallEventManager::kMilestones); ++i) {
        visuals.m_MilestoneButtonsList.emplace_back(AddMilestone(row, i));
    }

    // Rush hour: for an ad, for good, running, or bought.
    ui::Image& rushRow = AddPlate(card, "RushHour", {{0, top - 392}, {kPanelSize.x - 40, 92}});
    AddIcon(rushRow, "Siren", ui::Sprite::Emoji("🚨"), {40, 10}, 46, ui::kLeftEdge);
    visuals.m_RushHourDurationText = AddText(rushRow, "Duration", "", {{40, -28}, {80, 24}, ui::kLeftEdge}, 18, kSlate);
    AddHeadline(rushRow, "Speed", "x1.5", {{118, 0}, {80, 40}, ui::kLeftEdge}, 30, Deeper(kEmergency));
    // The ad button and the running countdown have the same place and width, so the countdown can
    // stand in for the button while the buff lasts.
    TextButton watch = AddAdButton(rushRow, "WatchAd", "x1.5", {{-150, 0}, {118, 58}, ui::kRightEdge});
    TextButton offer =
        AddButton(rushRow, "Offer", "", {{-52, 0}, {70, 58}, ui::kRightEdge}, kStar, ui::Sprite::Emoji("🛒"));
    ui::Image& running = AddPill(rushRow, "Running", {{-150, 0}, {118, 44}, ui::kRightEdge}, kWhite);
    ui::Text& runningText = AddText(running, "Left", "3:00", {{10, 0}, {90, 34}}, 24);
    AddTimerIcon(running, "Clock", {18, 0}, 26, ui::kLeftEdge);
    ui::Image& bought = AddIcon(rushRow, "Bought", {ui::Shape::Check, kCash}, {-60, 0}, 52, ui::kRightEdge);
    visuals.m_WatchAdButton = watch.object;
    visuals.m_OfferButton = offer.object;
    visuals.m_BuffTimerRow = running.gameObject();
    visuals.m_BuffTimer = AddCountdown(running.gameObject(), runningText);
    visuals.m_BoughtMarker = bought.gameObject();
    watch.button.onClick.Subscribe(visuals, &EmergencyCallVisuals::ButtonActivateWatchAddRushHourBuff);
    offer.button.onClick.Subscribe(visuals, &EmergencyCallVisuals::ButtonRushHourOfferOpen);
    // The row starts in its unbought state: the ad and offer buttons show, the countdown and the
    // tick do not.
    running.gameObject().SetActive(false);
    bought.gameObject().SetActive(false);

    // Measured from the card's bottom edge: -640 / 2 + 56 = -264. Start and Claim all share this
    // place, and Claim all is hidden so that Start shows first.
    const Vec2 mainAt{0, -kPanelSize.y / 2 + 56};
    TextButton start = AddButton(card, "StartButton", "Start", {mainAt, kMainButton});
    TextButton claimAll = AddButton(card, "ClaimAllButton", "Claim all", {mainAt, kMainButton}, kCash, icons::Cash());
    visuals.m_StartButton = start.object;
    visuals.m_ClaimAllButton = claimAll.object;
    start.button.onClick.Subscribe(visuals, &EmergencyCallVisuals::ButtonStartEvent);
    claimAll.button.onClick.Subscribe(visuals, &EmergencyCallVisuals::ButtonClaimRewards);
    claimAll.object.SetActive(false);

    visuals.m_EmergencyCallPanel = panel;
    visuals.m_EmergencyCallEventManager = event;
    visuals.m_SirenaManager = rush;
    return panel;
}

}  // namespace

// Creates the managers first, since everything after needs them. The values of the setup are
// copied into the event or used at once, so the setup need not outlive this call.
void AddEmergencyCallEvent(Floor& floor, const EmergencyCallSetup& setup) {
    GameObject& root = floor.root();
    GameObject& rushObject = root.AddChild(SirenaManager::kSaveIdentifier);
    rushObject.AddComponent<SaveableEntity>(SirenaManager::kSaveIdentifier);
    auto& rush = rushObject.AddComponent<SirenaManager>();

    GameObject& eventObject = root.AddChild("EmergencyCallEventManager");
    // This identifier goes through floor.SaveId, whereas the rush hour's above is the bare
    // constant and the same on every floor.
    eventObject.AddComponent<SaveableEntity>(floor.SaveId("EmergencyCallEventManager"));
    eventObject.AddComponent<EmergencyCallManager>();
    auto& event = eventObject.AddComponent<EmergencyCallEventManager>();
    event.m_ActivateEventFromLvl = setup.activateFrom;
    event.m_MinProgression = setup.minProgression;
    event.m_MaxProgression = setup.maxProgression;
    event.m_FloorNumber = floor.number();
    event.m_SirenaManager = rush;
    // Closes the circle between the two managers, which is possible only now that both exist.
    rush.m_EmergencyCallEventManager = event;

    Site& siren = floor.Place("RushHourSiren", "", setup.sirenAt, setup.sirenYaw, RushHourSiren(rush));
    // The siren gets the rush hour manager when it is built and the event here. Its body must
    // carry a SirenaObject, as the result is used without a test.
    siren.body.GetComponent<SirenaObject>()->m_EmergencyCallEventManager = event;

    HudSlots& hud = HudSlots::Get();
    EmergencyCallPanel& panel = AddPanel(*hud.panels, event, rush);
    AddHudButtons(*hud.rightBar, event, rush, panel);

    // The floor and both managers are captured by reference and must still exist when the callback
    // runs.
    floor.Wire([&floor, &event, &rush] {
        event.m_GameManager = floor.Get<GameManager>();
        event.m_RewardManager = floor.Get<RewardManager>();
        // Every worker of the floor: each knows whether rush hour changes it.
        for (AiWorker* worker : floor.All<AiWorker>()) {
            auto* link = worker->gameObject().GetComponent<LocalWorkerUpgrade>();
            // A worker that already has a LocalWorkerUpgrade keeps it and the others receive one,
            // so no worker ends up with a second and each adds exactly one entry to the rush
            // hour's list.
            if (!link) link = &worker->gameObject().AddComponent<LocalWorkerUpgrade>();
            rush.m_LocalWorkerUpgrade.emplace_back(*link);
        }
    });
}

}  // namespace velmora::content
