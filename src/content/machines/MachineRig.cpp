/*
 * Builds one production machine in the scene from its table row. A rig starts with switched-off
 * children of the body; the row's build then installs the machine and holder, sets the frame and
 * records clips, ingredients and extra outputs. Finish() turns these records into the animator,
 * the trays with their pick-up points, the input and the labels, then places the pads and switches
 * the parts on, so they must be complete before it runs. A second rig on the same model shares the
 * body and Animator but has its own input and output. Dispensers are looked up later, when the
 * floor runs its wiring.
 */
#include "content/machines/MachineRig.h"

#include <algorithm>
#include <cmath>

#include "content/floor/Floor.h"
#include "content/guidance/Rug.h"
#include "content/items/Items.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/labels/Labels.h"
#include "content/machines/Clips.h"
#include "content/models/MachineKit.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Layout.h"
#include "production/Tags.h"
#include "production/machines/MedicineMakingLabel.h"
#include "production/machines/eatery/EateryMachines.h"
#include "production/machines/medicine/MedicineUpgradeMachine.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "production/pickup/SpawnMedicine.h"
#include "production/pickup/WareHouseManager.h"

namespace velmora::content {
namespace {

constexpr float kPad = 1.2f;
// Both users raise the box's centre by half its height, so it spans y from 0 to 1 above the pad.
constexpr Vec3 kVolume{kPad, 1, kPad};
/// Between the machine's front and its pads.
constexpr float kPadGap = 0.1f;
/// Products lie in two files on the tray, one on top of the other.
constexpr int kFiles = 2;
constexpr float kFileSpacing = 0.3f;
/// Over the tray's top layer, where a product rides before it jumps into place.
constexpr float kRideHeight = 0.45f;
constexpr float kLabelHeight = 2.35f;
constexpr float kIntakeLanding = 0.12f;

/// A card over the input, with a row for each ingredient still missing: its picture and how many.
Prefab RecipeCard(std::vector<MedicineType> kinds) {
    // The prefab owns its list of kinds, so it can run long after the caller's vector is gone.
    return [kinds = std::move(kinds)](GameObject& root) {
        constexpr float kRow = 50, kWidth = 100;
        const auto rows = static_cast<float>(kinds.size());

        GameObject& sign = AddSign(root);
        auto& card = root.AddComponent<MedicineMakingLabel>();
        // One background fits all the rows and the other a single row: two kinds give heights of 2
        // * 50 + 8 = 108 and 58.
        card.m_2SlotBackground = AddBubble(sign, {kWidth, rows * kRow + 8}).gameObject();
        card.m_1SlotBackground = AddBubble(sign, {kWidth, kRow + 8}).gameObject();
        ui::Layout& column = AddColumn(sign, "Rows", {{0, 13}, {kWidth, rows * kRow}, ui::kCenter, ui::kBottom}, 0);
        column.align = ui::kBottom;
        for (const MedicineType kind : kinds) {
            GameObject& row = ui::AddRect(column.gameObject(), std::string(NameOf(kind)), {{}, {kWidth, kRow}});
            AddIcon(row, "Icon", ItemIcon(kind), {-20, 0}, 42);
            ui::Text& need = AddText(row, "Need", "x1", {{24, 0}, {48, 34}}, 24);
            card.m_Text.push_back({.m_Text = need, .m_Label = row, .m_MedicineType = kind});
        }
    };
}

/// The first dispenser on the floor that supplies the kind, one of the department's if there is one.
MedicinePickUpPosition* FindDispenser(Floor& floor, const std::string& department, MedicineType kind) {
    // Holds the first match from another department while the search goes on; a match in the right
    // department returns at once. The result is null if nothing on the floor supplies the kind.
    MedicinePickUpPosition* found = nullptr;
    for (const Site& site : floor.sites()) {
        for (MedicinePickUpPosition* point : site.root.GetComponentsInChildren<MedicinePickUpPosition>()) {
            // A pick-up point counts only if its spawner is a SpawnMedicine; the others are passed
            // over even when they hand out the right kind.
            const bool dispenses = dynamic_cast<SpawnMedicine*>(&*point->m_MedicineSpawner) != nullptr;
            if (!dispenses || point->ReturnType() != kind) continue;
            if (site.department == department) return point;
            if (!found) found = point;
        }
    }
    return found;
}

/// Points each entry at its dispenser once the floor stands. The recipe lives on the machine, which outlives the build.
void WireDispensers(Site& site, Recipe& recipe) {
    // The callback holds the recipe by reference and the department by value. The recipe's vector
    // must therefore stay where it is until the wiring runs, while the rig itself may be gone by
    // then.
    site.floor.Wire([&floor = site.floor, department = site.department, &recipe] {
        for (IgridiantNeeded& entry : recipe) {
            entry.m_MedicinePIckUpPosition = FindDispenser(floor, department, entry.m_IngridiantType);
        }
    });
}

}  // namespace

MachineRig::MachineRig(Site& site, const MachineSpec& row)
    : site(site),
      row(row),
      body(site.body),
      model(site.body.AddChild("Model")),
      spot(site.body.AddChild("Input")),
      output(site.body.AddChild("Output")) {
    // Nothing may wake before it is wired.
    for (GameObject* part : {&model, &spot, &output}) part->SetActive(false);
}

// Grade and footprint are copied here, so the first rig must have had its frame set. The side flag
// later keeps this rig from adding a second controller or hum and from overwriting the site's
// footprint and sale.
MachineRig::MachineRig(MachineRig& first, const MachineSpec& row, Vec3 intakeAt, Vec3 outputAt)
    : site(first.site),
      row(row),
      body(first.body),
      model(first.model),
      spot(first.body.AddChild("Input2")),
      output(first.body.AddChild("Output2")),
      grade_(first.grade_),
      footprint_(first.footprint_),
      side_(true),
      intakeAt_(intakeAt),
      outputAt_(outputAt) {
    // The model belongs to the first rig and may already be running, so only the two new children
    // are switched off.
    for (GameObject* part : {&spot, &output}) part->SetActive(false);
    secondSpotAt = intakeAt_ + Vec3{0, kIntakeLanding, 0.1f};
    exitAt = outputAt_ + kUp * kRideHeight;
}

void MachineRig::SetFrame(models::MachineGrade grade, const models::MachineBody& frame) {
    grade_ = grade;
    // A frame with a zero footprint takes the usual one of its grade.
    footprint_ = frame.footprint == Vec2{0} ? models::MachineFootprint(grade) : frame.footprint;
    intakeAt_ = frame.intakeAt;
    outputAt_ = frame.outputAt;
    // These two are only defaults. A build that wants other places must assign them after
    // SetFrame(), which would overwrite them, and before Finish(), which reads them.
    secondSpotAt = intakeAt_ + Vec3{0, kIntakeLanding, 0.1f};
    exitAt = outputAt_ + kUp * kRideHeight;
    AddModel(model, "Body", frame.body.Build());
    body.AddComponent<NavObstacle>(footprint_);
}

GameObject& MachineRig::AddPart(std::string name, const Model& part, Vec3 at, GameObject* parent) {
    return AddModel(parent ? *parent : model, std::move(name), part.Build(), at);
}

MeshRenderer& MachineRig::AddLiquid(std::string name, const Model& part, Vec3 at, float empty, float full,
                                    Color surface, Color front) {
    auto& liquid = *AddPart(std::move(name), part, at).GetComponent<MeshRenderer>();
    liquid.material().SetLiquid(empty, full, surface, front);
    return liquid;
}

GameObject& MachineRig::AddHidden(std::string name, MeshPtr mesh, Vec3 at, Vec3 turn) {
    GameObject& shown = AddModel(model, std::move(name), std::move(mesh), at, turn);
    shown.SetActive(false);
    return shown;
}

ParticleSystem& MachineRig::AddEffect(std::string name, Vec3 at) {
    return model.AddChild(std::move(name), at).AddComponent<ParticleSystem>();
}

// The kind's name will serve as state, trigger and animation name at once, so BuildController()
// and BuildInput() must go on deriving it in the same way.
void MachineRig::OnIngredient(MedicineType kind, GameObject* shown, std::optional<AnimationClip> clip) {
    ingredients_.push_back({kind, shown, std::move(clip)});
}

// Needs the frame first, since the place is worked out from the intake now and does not follow a
// later change.
GameObject& MachineRig::ShowInIntake(MedicineType kind) {
    GameObject& shown =
        AddModel(model, std::string(NameOf(kind)) + " inside", ItemModel(kind), intakeAt_ + RestingLift(kind));
    shown.SetActive(false);
    return shown;
}

void MachineRig::SetWorkingClips(AnimationClip working, AnimationClip busy, AnimationClip finish) {
    // BuildController() reads these by index: 0 working, 1 busy, 2 finish. Only the busy clip
    // loops, because it has to fill whatever time is left until the work ends.
    working_ = {std::move(working), std::move(busy.Loop()), std::move(finish)};
}

void MachineRig::SetOneShotClips(std::vector<std::pair<std::string, AnimationClip>> clips) {
    oneShots_ = std::move(clips);
}

void MachineRig::Finish() {
    // A side rig uses the Animator already on the shared model. Clips given to its own ingredients
    // add no states, so the first rig's controller must hold any state that they trigger.
    if (!side_) {
        BuildController();
        AddHum(*this);
    }
    // The order matters from here: BuildInput() needs the Animator made above, and Describe()
    // looks for the "PickUp" children that BuildHolder() makes.
    BuildHolder({output, *holder_, row.product, outputAt_});
    for (const Output& extra : extraOutputs_) BuildHolder(extra);
    BuildInput();
    BuildLabels();
    Describe();
    for (GameObject* part : {&model, &output, &spot}) part->SetActive(true);
    for (const Output& extra : extraOutputs_) extra.object.SetActive(true);
    // These steps see a machine that is wired and active. A step must not add to this list, as
    // growing the vector would break the loop.
    for (const auto& step : afterFinish) step();
}

void MachineRig::BuildController() {
    constexpr const char* kRest = "Rest";
    constexpr const char* kWorking = "Working";
    constexpr const char* kBusy = "Busy";
    constexpr const char* kFinish = "Finish";
    const std::string start(trigger::kStartWorking), end(trigger::kEndWorking);
    const StateOptions paced{.speedParameter = "WorkingSpeed"};

    // The products are asked for by the working clip, so only "EndWorking" leaves it; the machine holds that back
    // until they have been asked for. No transition names "Idle", so that it cannot linger and cut a clip short.
    AnimatorController controller;
    // One-shot clips take the place of the whole working cycle, even if working clips were set
    // too. Each clip's name is both its state and its trigger, so one that should play when work
    // begins must be named "StartWorking".
    if (!oneShots_.empty()) {
        controller.State(kRest);
        for (const auto& [name, clip] : oneShots_) {
            controller.State(name, clip.Share())
                .Transition(AnimatorController::kAnyState, name, {.trigger = name})
                .Transition(name, kRest, {.exitTime = 1});
        }
    } else {
        // Without one-shot clips all three working clips are required, or at() throws.
        // "WorkingSpeed" paces the working and busy states only; the finish keeps its own speed.
        // The step into the busy loop has no fade, so the two clips should meet in the same pose.
        controller.State(kRest)
            .State(kWorking, working_.at(0).Share(), paced)
            .State(kBusy, working_.at(1).Share(), paced)
            .State(kFinish, working_.at(2).Share())
            .Transition(AnimatorController::kAnyState, kWorking, {.trigger = start})
            .Transition(kWorking, kBusy, {.exitTime = 1, .fadeSeconds = 0})
            .Transition(kWorking, kFinish, {.trigger = end})
            .Transition(kBusy, kFinish, {.trigger = end})
            .Transition(kFinish, kRest, {.exitTime = 1});
    }
    // Ingredient states are added in both cases. Each can cut in from any state and goes on to
    // rest, not back to the state that it interrupted.
    for (const Ingredient& ingredient : ingredients_) {
        if (!ingredient.clip) continue;
        const std::string name(NameOf(ingredient.kind));
        controller.State(name, ingredient.clip->Share())
            .Transition(AnimatorController::kAnyState, name, {.trigger = name})
            .Transition(name, kRest, {.exitTime = 1});
    }
    model.AddComponent<Animator>(controller.Share());
}

void MachineRig::BuildHolder(const Output& out) {
    OutputHolder& holder = out.holder;
    const MedicineType product = out.product;
    const Vec3 trayAt = out.trayAt;
    const Vec3 lift = RestingLift(product);
    // Rounds up, so that an odd product still gets a layer: a batch of 3 takes (3 + 1) / 2 = 2
    // layers.
    const int layers = (row.batch + kFiles - 1) / kFiles;
    for (int slot = 0; slot < row.batch; ++slot) {
        // Slots alternate between -0.15 and +0.15 on z, either side of the tray's middle.
        const float file = (static_cast<float>(slot % kFiles) - 0.5f) * kFileSpacing;
        // Whole files: the slots of a layer lie side by side, and each layer above the last.
        const int layer = slot / kFiles;
        // Twice the resting lift counts as one product's height. In a batch of 3, slots 0 and 1
        // lie on the tray and slot 2 lies one height above slot 0.
        const Vec3 at = trayAt + lift + Vec3{0, 2 * lift.y * static_cast<float>(layer), file};
        holder.m_SpawnMedicine.push_back({.m_SpawnLocation = out.object.AddChild("Slot", at)});
    }
    // Only the main output follows exitAt, which a build may have moved; an extra output's
    // products come out straight above their own tray.
    holder.m_SpawnPosition = out.object.AddChild("Exit", &out.object == &output ? exitAt : trayAt + kUp * kRideHeight);
    holder.m_MovePosition =
        out.object.AddChild("Ride", trayAt + kUp * (2 * lift.y * static_cast<float>(layers) + kRideHeight));
    holder.m_MedicineType = product;
    holder.spawnSound = spawnSound;

    // Stays switched off even after Finish(), which activates only its parent; the holder receives
    // it below. Its z is settled in Describe(), and the rug and pad move along as its children.
    GameObject& point = out.object.AddChild("PickUp", {trayAt.x, 0, 0});
    point.SetActive(false);
    point.SetTag(tags::kMedicinePickUp);
    auto& pickUp = point.AddComponent<MedicinePickUpPosition>();
    pickUp.m_MedicineSpawner = holder;
    pickUp.m_BoxCollider = point.AddComponent<BoxCollider>(kVolume, kUp * (kVolume.y / 2));
    GameObject& pad = point.AddChild("Pad");
    pickUp.m_RugPlaneHolder = pad;
    pickUp.m_RugPlane = AddRug(pad, {}, {.size = {kPad, kPad}, .icon = ItemIcon(product)});
    pickUp.m_AiMovePosition = site.AddMarker(point, "Worker", {});
    point.AddComponent<MedicinePickUpWareHouse>().m_MedicinePickUpPosition = pickUp;
    holder.m_MedicinePickUp = point;
    holder.m_Rugplane = pickUp.m_RugPlane;
}

void MachineRig::BuildInput() {
    ProductionMachine& machine = *machine_;
    spot.SetTag(tags::kIngridiantGive);
    machine.m_Collider = spot.AddComponent<BoxCollider>(kVolume, kUp * (kVolume.y / 2));
    // An upgrade machine opens its volume once its recipe card is up.
    if (dynamic_cast<MedicineUpgradeMachine*>(&machine)) machine.m_Collider->SetEnabled(false);
    // One ingredient's picture on a pad that takes two would send the player for the wrong one.
    const bool oneKind = row.recipe.size() == 1 && extraOutputs_.empty();
    // A row with the single ingredient Pill shows a pill here; a row with two kinds, or with a
    // second output, shows the neutral tray.
    const ui::Sprite intake = oneKind ? ItemIcon(row.recipe.front().kind) : ui::Sprite::Emoji("📥");
    machine.m_RugPlane = AddRug(spot, {}, {.size = {kPad, kPad}, .icon = intake});
    machine.m_Ingridiant1MoveSpot = body.AddChild("Intake", intakeAt_ + kUp * kIntakeLanding);
    machine.m_Ingridiant2MoveSpot = body.AddChild("SecondIntake", secondSpotAt);
    machine.m_WorkingTime = kMachineWorkSeconds;
    // Also works for a side rig, which finds the first machine's Animator on the shared model.
    machine.m_Animator = *model.GetComponent<Animator>();
    machine.m_MedicineSpawner = *holder_;

    // Cleared first, so that the list holds exactly the row's ingredients, in the row's order.
    machine.m_IngridiantNeed.clear();
    for (const MachineSpec::Ingredient& entry : row.recipe) {
        machine.m_IngridiantNeed.push_back({.m_IngridiantType = entry.kind, .m_IngridiantNeed = entry.need});
    }
    machine.m_MedicineAnimationList.clear();
    for (const Ingredient& ingredient : ingredients_) {
        // An empty name marks an ingredient without a clip; otherwise it matches the trigger set
        // up in BuildController().
        machine.m_MedicineAnimationList.push_back({
            .m_MedicineType = ingredient.kind,
            .m_MedicineObject = ingredient.shown,
            .m_AnimationName = ingredient.clip ? std::string(NameOf(ingredient.kind)) : std::string(),
        });
    }

    WireDispensers(site, machine.m_IngridiantNeed);
}

void MachineRig::AddRecipe(Recipe& recipe, LabelEnum card) {
    // The kinds are copied now, so the recipe must be filled before this call.
    std::vector<MedicineType> kinds;
    for (const IgridiantNeeded& entry : recipe) kinds.push_back(entry.m_IngridiantType);
    SetLabelTemplate(card, RecipeCard(std::move(kinds)));
    WireDispensers(site, recipe);
}

void MachineRig::BuildLabels() {
    ProductionMachine& machine = *machine_;
    machine.m_ReceptIngridiantLabelEnum = row.recipeLabel;
    machine.m_ReceptIngridiantLabelPosition = body.AddChild("RecipeCard", {intakeAt_.x, kLabelHeight, 0});
    machine.m_WorkingLabelPosition = body.AddChild("WorkingSign", {0, kLabelHeight, 0});
    std::vector<MedicineType> kinds;
    for (const MachineSpec::Ingredient& entry : row.recipe) kinds.push_back(entry.kind);
    SetLabelTemplate(row.recipeLabel, RecipeCard(std::move(kinds)));
}

// The pads lie in a row in front: the input under the intake, the output under the tray, and the price between.
void MachineRig::Describe() {
    const Vec2 machine = footprint_;
    // The front is towards negative z. For a machine 1.2 deep this gives -(0.6 + 0.1 + 0.6) =
    // -1.3, which leaves the gap of 0.1 between the machine and the pads' near edge.
    const float padZ = -(machine.y / 2 + kPadGap + kPad / 2);
    spot.SetLocalPosition({intakeAt_.x, 0, padZ});
    output.FindChild("PickUp")->SetLocalPosition({outputAt_.x, 0, padZ});
    for (const Output& extra : extraOutputs_)
        extra.object.FindChild("PickUp")->SetLocalPosition({extra.trayAt.x, 0, padZ});
    // Both rigs put their marker on the same body, hence the two names.
    machine_->m_AiMovePosition = site.AddMarker(body, side_ ? "Feeder2" : "Feeder", {intakeAt_.x, 0, padZ});
    if (side_) return;

    // Expects the intake on the left and the tray on the right. The wider side counts for both,
    // which keeps the footprint centred on x = 0: with a machine 2 wide, an intake at -0.8 and a
    // tray at 0.9, the half width is max(1, 1.4, 1.5) = 1.5.
    float halfWidth = std::max({machine.x / 2, -intakeAt_.x + kPad / 2, outputAt_.x + kPad / 2});
    for (const Output& extra : extraOutputs_) halfWidth = std::max(halfWidth, std::abs(extra.trayAt.x) + kPad / 2);
    // The distance from the body's origin to the pads' far edge. With the depth of 1.2 it is 1.9,
    // so the footprint is 1.9 + 0.6 = 2.5 deep and its centre lies at z = (0.6 - 1.9) / 2 = -0.65.
    const float front = -padZ + kPad / 2;
    site.footprint = {2 * halfWidth, front + machine.y / 2};
    site.footprintCenter = {0, (machine.y / 2 - front) / 2};
    site.sale = Sale{.label = row.saleLabel, .icon = ItemModel(row.product), .padAt = {0, 0, padZ}};
}

MeshPtr Shrunk(MedicineType kind, float scale) {
    return Model().Add(*ItemModel(kind), {}, {}, Vec3(scale)).Build();
}

models::MachineBody BasicFrame(MachineRig& rig, Color trade, float intakeHeight) {
    const models::kit::Trim trim = models::kit::TrimFor(models::MachineGrade::Basic, trade);
    models::MachineBody frame = models::kit::Frame(trim, intakeHeight);
    rig.SetFrame(models::MachineGrade::Basic, frame);
    return frame;
}

TwoRecipeMachine& AddSideRecipe(MachineRig& rig, MedicineType product, MedicineType ingredient, LabelEnum card,
                                Color trade, Color trim) {
    namespace kit = models::kit;
    constexpr Vec3 kSideTray{2.1f, kit::kTrayTop, 0};
    // The machine must already be installed and be a TwoRecipeMachine, otherwise this cast throws.
    // The call also has to come before Finish(), which builds the new output's tray.
    auto& machine = dynamic_cast<TwoRecipeMachine&>(rig.machine());
    machine.m_SecondSpawner = rig.AddOutput<DonutSpawner>(product, kSideTray);
    machine.m_SecondIngridiants = {{.m_IngridiantType = ingredient}};
    machine.m_SecondReceptLabel = card;
    machine.m_SecondLabelPosition = rig.body.AddChild("SecondCard", {kSideTray.x, kLabelHeight, 0});
    // Comes after the ingredients are set, because the card takes its rows from them. The
    // machine's own list is passed, as the later wiring writes the dispensers into it.
    rig.AddRecipe(machine.m_SecondIngridiants, card);
    rig.body.AddChild("SideTable", {kSideTray.x, 0, 0}).AddComponent<NavObstacle>(Vec2{0.6f, 0.7f});
    // The slab is 0.04 thick and centred 0.02 below kTrayTop, so its surface lies exactly at the
    // height where the products are stacked.
    AddModel(rig.model, "Side table",
             Model()
                 .RoundBox({0.34f, kit::kTrayTop - kit::kPlinthTop, 0.4f}, 0.05f, palette::Lighter(trade, 0.15f),
                           {0, (kit::kTrayTop + kit::kPlinthTop) / 2, 0.05f})
                 .RoundBox({0.4f, kit::kPlinthTop, 0.5f}, 0.04f, palette::kSlate, {0, kit::kPlinthTop / 2, 0.05f})
                 .Slab({0.5f, 0.04f, 0.66f}, 0.06f, palette::kSilver, {0, kit::kTrayTop - 0.02f, 0})
                 .Box({0.5f, 0.08f, 0.03f}, trim, {0, kit::kTrayTop + 0.02f, -0.33f})
                 .Shadow({0.6f, 0.8f}, {})
                 .Build(),
             {kSideTray.x, 0, 0});
    return machine;
}

}  // namespace velmora::content
