/*
 * Turns rows of task data into the cards shown at the bottom of a floor's HUD. AddTaskCards makes
 * one TaskManager, then walks the chain in order: AddCard creates a card and fills its Task from
 * the row, BuildFace draws it and hands the Task the widgets it works with, and the manager gets
 * an entry naming the card's own unlock and the steps it waits for. Fixtures are found by name, so
 * the floor's steps and upgrade stations must be in place first; one that lacks its component
 * stops the build with an exception.
 */
#include "content/liveops/TaskCards.h"

#include <fmt/format.h>

#include "content/floor/Floor.h"
#include "content/items/Items.h"
#include "content/ui/HudSlots.h"
#include "content/ui/Widgets.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/local/LocalUpgradesManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "liveops/tasks/TaskManager.h"
#include "presentation/cosmetic/UIButtonScaleAnim.h"

namespace velmora::content {
namespace {

using namespace palette;
using enum Task::TaskTypes;

constexpr Vec2 kCardSize{340, 96};
constexpr Vec2 kIconAt{48, 0};
constexpr float kIconSize = 62;
constexpr Vec2 kRewardSize{86, 56};
constexpr float kRewardFromRight = -54;

// Searches below the site's root too, so the UnlockableItem may sit on a child. A site without one
// throws with its name and the floor's number, so a mistake in a row shows while the floor is
// being built and not later as a card that cannot be finished.
UnlockableItem& StepAt(Floor& floor, const std::string& site) {
    auto* item = floor.site(site).root.GetComponentInChildren<UnlockableItem>();
    if (!item) throw std::invalid_argument(fmt::format("'{}' on floor {} is no step", site, floor.number()));
    return *item;
}

/// The card's face: what to do beside its picture, the progress under it, and the reward on the right.
void BuildFace(Task& task, GameObject& holder, const TaskCardRow& row) {
    ui::Image& card = AddCard(holder, "Card", {{}, kCardSize});
    task.m_Card = card.transform();
    ui::Button& help = MakePressable(card);
    help.onClick.Subscribe(task, &Task::CameraMove);
    task.m_UiButtonScale = card.gameObject().GetComponent<UIButtonScaleAnim>();

    ui::Image& picture = AddPlate(card, "Picture", {kIconAt, Vec2{kIconSize + 10}, ui::kLeftEdge}, kInset, 18);
    AddIcon(picture, "Icon", row.icon, {}, kIconSize);
    ui::Image& done = AddPill(picture, "Done", ui::Stretched(), kCash);
    done.outline = {3, kWhite};
    task.m_CheckMarkBackground = done.gameObject();
    task.m_CheckMark = AddIcon(done, "Check", {ui::Shape::Check, kWhite}, {}, 40).gameObject();
    task.m_CompletedTaskParticals = AddSparkles(picture, "Sparkles");

    // Centre of the space between picture and reward, measured from the card's centre. The picture
    // is placed from the left edge and the reward from the right, so the card's two half widths
    // cancel out: (48 + 31 - 54 - 43) / 2 = -9.
    const float middle = (kIconAt.x + kIconSize / 2 + kRewardFromRight - kRewardSize.x / 2) / 2;
    ui::Text& title = AddText(card, "Title", row.title, {{middle, 20}, {170, 30}}, 21);
    title.align = ui::Text::Align::Left;
    ui::Image& fill = AddBar(card, "Progress", {{middle, -18}, {170, 26}}, kCash);
    task.m_Slider = fill;
    // The count hangs on the fill's parent, not on the fill, so it stays centred on the whole bar.
    task.m_Text = AddHeadline(*fill.gameObject().parent(), "Count", "", {{}, {120, 24}}, 17);

    TextButton reward =
        AddButton(card, "RewardButton", "", {{kRewardFromRight, 0}, kRewardSize, ui::kRightEdge}, kStar, icons::Cash());
    reward.button.onClick.Subscribe(task, &Task::GiveReward);
    task.m_RewardText = reward.text;
    task.m_RewardLabel = reward.object;
    task.m_CashSapwnPosition = reward.object;
}

// The number goes into both the object's name and its save id, so saved state belongs to a place
// in the chain. A row put in the middle shifts the later ones: the card that was Task3 becomes
// Task4.
Task& AddCard(Floor& floor, GameObject& bar, const TaskCardRow& row, int number) {
    GameObject& holder = ui::AddRect(bar, fmt::format("Task{}", number), {{}, kCardSize});
    holder.AddComponent<SaveableEntity>(floor.SaveId(fmt::format("Task{}", number)));
    holder.AddComponent<UnlockableItem>();
    auto& task = holder.AddComponent<Task>();
    task.m_TaskType = row.kind;
    task.m_MaxPlayerInteractionSum = row.target;
    task.m_RewardCount = row.reward;
    for (const std::string& step : row.steps) task.m_UnlockableItem.emplace_back(StepAt(floor, step));
    task.m_MedicineType = row.items;
    task.m_PatientTreatmentType = row.spots;
    if (!row.lookAt.empty()) task.m_CameraMovingPosition = floor.site(row.lookAt).root;
    // Without a station the row's worker and need are not passed on. The component is looked up on
    // the fixture's body itself, not below it as in StepAt, and its absence is an error because an
    // upgrade card would have nothing to count.
    if (!row.station.empty()) {
        task.m_LocalUpgradeManager = floor.site(row.station).body.GetComponent<LocalUpgradesManager>();
        if (!task.m_LocalUpgradeManager)
            throw std::invalid_argument(
                fmt::format("'{}' on floor {} is no upgrade station", row.station, floor.number()));
        task.m_WorkerType = row.worker;
        task.m_NeedUpgradeWorkersCount = row.need;
    }
    BuildFace(task, holder, row);
    // Shown by the chain, one at a time.
    holder.SetActive(false);
    return task;
}

}  // namespace

void AddTaskCards(Floor& floor, const std::vector<TaskCardRow>& chain) {
    auto& manager = floor.root().AddChild("TaskManager").AddComponent<TaskManager>();
    // The slot is dereferenced at once, so the HUD must have set it before this runs. The cards
    // share one spot in the bar, which works because each starts inactive.
    GameObject& bar = *HudSlots::Get().bottomBar;
    int number = 0;
    for (const TaskCardRow& row : chain) {
        Task& task = AddCard(floor, bar, row, ++number);
        // This refers into a vector that grows with the next row, so it must not be kept past this
        // turn of the loop.
        ProgressionTask& entry = manager.m_TaskProgression.m_Task.emplace_back();
        entry.m_UnlockTask = task.GetComponent<UnlockableItem>();
        entry.index = number;
        for (const std::string& step : row.after) entry.m_NeedToBeUnlocked.emplace_back(StepAt(floor, step));
    }
}

const std::vector<TaskCardRow>& GroundFloorTasks() {
    using enum MedicineType;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Row order is chain order and gives each card its number. Fields left out take
    // TaskCardRow's defaults, so the pill shelf card has a target of 1. The staff card's need of 5
    // is the nurse's 2 upgrades from the card before it plus its own target of 3.
    static const std::vector<TaskCardRow> chain{
        {.kind = PlayerGiveMedicine,
         .title = "Hand out pills",
         .icon = ItemIcon(Pill),
         .target = 5,
         .reward = 40,
         .items = {Pill},
         .lookAt = "TreatmentChair"},
        {.kind = UnlockOneItem,
         .title = "Buy a pill shelf",
         .icon = ItemIcon(Pill),
         .reward = 30,
         .steps = {"PillShelf"},
         .after = {"PillMachine"}},
        // While the player still stocks it by hand: once the staff do, a card that waited would hold up the rest.
        {.kind = PlayerPutMedicineInStack,
         .title = "Stock the shelf",
         .icon = ItemIcon(Pill),
         .target = 2,
         .reward = 40,
         .items = {Pill},
         .lookAt = "PillShelf",
         .after = {"PillShelf"}},
        {.kind = PlayerHealPatient,
         .title = "Heal patients",
         .icon = ui::Sprite::Emoji("💺"),
         .target = 3,
         .reward = 50,
         .spots = {PatientTreatmentType::Chair},
         .lookAt = "TreatmentChair"},
        {.kind = UnlockMultipleItems,
         .title = "Open the ward",
         .icon = ui::Sprite::Emoji("🛏"),
         .target = 2,
         .reward = 60,
         .steps = {"WardBed1", "WardBed2"},
         .after = {"WardDoor"}},
        {.kind = PlayerGiveMedicine,
         .title = "Hand out syrup",
         .icon = ItemIcon(Syrup),
         .target = 3,
         .reward = 60,
         .items = {Syrup},
         .lookAt = "WardBed1",
         .after = {"SyrupMachine"}},
        {.kind = PlayerHealPatient,
         .title = "Heal patients in bed",
         .icon = ui::Sprite::Emoji("🛏"),
         .target = 2,
         .reward = 80,
         .spots = {PatientTreatmentType::Bed},
         .lookAt = "WardBed1",
         .after = {"WardBed1"}},
        // The third level's station serves the nurse and the office's doctor: first the nurse, then three more.
        {.kind = UpgradeWorker,
         .title = "Train the nurse",
         .icon = ui::Sprite::Emoji("🩺"),
         .target = 2,
         .reward = 80,
         .lookAt = "LocalUpgradeStation3",
         .station = "LocalUpgradeStation3",
         .worker = UpgradeScopeType::NURSE,
         .after = {"Nurse"}},
        {.kind = UpgradeAllWorkers,
         .title = "Upgrade your staff",
         .icon = ui::Sprite::Emoji("⬆️"),
         .target = 3,
         .reward = 100,
         .lookAt = "LocalUpgradeStation3",
         .station = "LocalUpgradeStation3",
         .need = 5,
         .after = {"Nurse", "OfficeDoctor"}},
        {.kind = UnlockMultipleItems,
         .title = "Make bandages",
         .icon = ItemIcon(Bandage),
         .target = 2,
         .reward = 80,
         .steps = {"BandageMachine", "BandageShelf"},
         .after = {"BandageThreads"}},
        {.kind = PlayerGiveMedicine,
         .title = "Refill the toilets",
         .icon = ItemIcon(Toilet_Paper),
         .target = 2,
         .reward = 80,
         .items = {Toilet_Paper},
         .lookAt = "Toilet1",
         .after = {"ToiletPaper"}},
        {.kind = PlayerGiveMedicine,
         .title = "Treat emergencies",
         .icon = ItemIcon(Andrenaline),
         .target = 2,
         .reward = 100,
         .items = {Andrenaline, ElectricShock},
         .lookAt = "FirstAidOrange",
         .after = {"FirstAidOrange"}},
    };
    return chain;
}

}  // namespace velmora::content
