#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/upgrades/UpgradeController.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/MedicinePooler.h"
#include "production/machines/holders/SharedHolders.h"
#include "production/machines/medicine/MedicineMachines.h"
#include "production/machines/medicine/MedicineRelays.h"
#include "production/machines/medicine/MedicineUpgradeMachine.h"
#include "production/machines/medicine/PillMachine.h"

namespace velmora {
namespace {

using Kind = MedicineType;

constexpr double kFrame = 1.0 / 60;
constexpr int kSlots = 3;
constexpr float kWorkSeconds = 2;
constexpr float kIngredientClipSeconds = 0.5f;

/// How far into the working clip the products are asked for, and its length. An upgrade that shortens the work
/// leaves the clip slower than the work: its request may come after the products are offered, and even taken.
struct WorkingClip {
    float spawnCue;
    float seconds;
};
constexpr WorkingClip kQuickClip{1, 1.5f};
constexpr WorkingClip kSlowClip{kWorkSeconds + 5, kWorkSeconds + 5.5f};

/// What a machine's model must do for the machine to run: the events its clips raise, and the relay that hears them.
struct Model {
    /// Raised by the clip of each arriving ingredient; none when the arrival starts the work itself.
    std::string ingredientEvent;
    /// Raised by the working clip; none when the timer's end fills the holder.
    std::string spawnEvent;
    std::function<void(GameObject& model, ProductionMachine& machine)> addRelay;
};

struct MachineRow {
    const char* name;
    std::function<ProductionMachine&(GameObject& spot)> addMachine;
    std::function<OutputHolder&(GameObject& object)> addHolder;
    std::vector<Kind> recipe;
    Kind product;
    Model model;
};

template <class T>
auto Add() {
    return [](GameObject& object) -> decltype(auto) { return static_cast<decltype(object.AddComponent<T>())>(object.AddComponent<T>()); };
}

MeshRenderer& Liquid(GameObject& model, const char* name) {
    return model.AddChild(name).AddComponent<MeshRenderer>();
}

const Model kPillModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine", [](GameObject& model, ProductionMachine& machine) {
                           auto& relay = model.AddComponent<PillMachineAnimationEvents>();
                           relay.m_PillMachine = machine;
                           relay.m_LiquidMeshRender = Liquid(model, "Liquid");
                           relay.m_Liquid1MeshRender = Liquid(model, "Liquid1");
                       }};
const Model kSyrupModel{"CheckIfCanStartMakeMedicine", "SpawnMedicine",
                        [](GameObject& model, ProductionMachine& machine) {
                            auto& relay = model.AddComponent<SyrupMachineAnimationEvent>();
                            relay.m_SyrupMachine = machine;
                            relay.m_LiquidMeshRender = Liquid(model, "Liquid");
                        }};
const Model kSyringeModel{"StartMachineWorking", "SpawnSyringeMedicine",
                          [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<SyringeMachineAnimationEvents>();
                              relay.m_SyringeMachine = machine;
                              relay.m_RocksIngridient = model.AddChild("Rocks");
                              relay.m_SyrupMeshRender = Liquid(model, "Serum");
                              relay.m_LaserParticalSystem = model.AddChild("Laser").AddComponent<ParticleSystem>();
                              relay.m_SyrupWaterParticals = model.AddChild("Drops").AddComponent<ParticleSystem>();
                          }};
const Model kBandageModel{"", "AnimateIngridient", [](GameObject& model, ProductionMachine& machine) {
                              auto& relay = model.AddComponent<BandageMachineAnimationEvents>();
                              relay.m_BandageMachine = machine;
                              relay.m_SkinnedMeshRender1 = Liquid(model, "Spool1");
                              relay.m_SkinnedMeshRender2 = Liquid(model, "Spool2");
                              relay.m_BandageIngridient = model.AddChild("Thread1");
                              relay.m_BandageIngridient1 = model.AddChild("Thread2");
                          }};
/// The upgrade machines start at the arrival and fill at the timer's end: their clips only show.
const Model kUpgradeModel{"", "", [](GameObject&, ProductionMachine&) {}};

// Later machines join by a row here.
const MachineRow kMachines[] = {
    {"PillMachine", Add<PillMachine>(), Add<PillMachineMedicineSpawn>(),
     {Kind::Pill_BagIgridiant, Kind::Pill_BottleIgridiant}, Kind::Pill, kPillModel},
    {"SyrupMachine", Add<SyrupMachine>(), Add<SyrupMachineMedicineSpawn>(),
     {Kind::SimpleSyrup_Pink_Bottle_Igridiant, Kind::SimpleSyrup_Purple_Bottle_Igridiant}, Kind::Syrup, kSyrupModel},
    {"SyringeMachine", Add<SyringeMachine>(), Add<SyrupMachineMedicineSpawn>(),
     {Kind::Syringe_Ingridient_1, Kind::Syringe_Ingridient_2}, Kind::Syringe, kSyringeModel},
    {"BandageMachine", Add<BandageMachine>(), Add<SyrupMachineMedicineSpawn>(),
     {Kind::Bandage_Thread_Ingridient1, Kind::Bandage_Thread_Ingridient2}, Kind::Bandage, kBandageModel},
    {"PillUpgradeMachine", Add<PillUpgradeMachine>(), Add<UpgradePillMachineMedicineSpawn>(), {Kind::Pill},
     Kind::Upgraded_Pill, kUpgradeModel},
    {"SyrupUpgradeMachine", Add<SyrupUpgradeMachine>(), Add<SyrupUpgradeMachineMedicineSpawn>(), {Kind::Syrup},
     Kind::Upgraded_Syrup, kUpgradeModel},
    {"BandageUpgradeMachine", Add<BandageUpgradeMachine>(), Add<UpgradePillMachineMedicineSpawn>(), {Kind::Bandage},
     Kind::Upgraded_Bandage, kUpgradeModel},
    {"SyringeUpgradeMachine", Add<SyringeUpgradeMachine>(), Add<UpgradePillMachineMedicineSpawn>(), {Kind::Syringe},
     Kind::Upgraded_Syringe, kUpgradeModel},
};

AnimationClip Clip(const std::string& name, float seconds, const std::string& event, float at) {
    AnimationClip clip(name, seconds);
    if (!event.empty()) clip.Fire(at, event);
    return clip;
}

/// Each ingredient's trigger plays a short clip; "StartWorking" plays the working clip, which "EndWorking" leaves.
ControllerPtr ModelController(const MachineRow& row, WorkingClip working) {
    AnimatorController controller;
    controller.State("Idle");
    controller.State("Working", Clip("Working", working.seconds, row.model.spawnEvent, working.spawnCue).Share(),
                     {.speedParameter = "WorkingSpeed"});
    controller.Transition(AnimatorController::kAnyState, "Working", {.trigger = "StartWorking"});
    controller.Transition("Working", "Idle", {.trigger = "EndWorking"});
    for (const Kind kind : row.recipe) {
        const std::string name(NameOf(kind));
        controller.State(name, Clip(name, kIngredientClipSeconds, row.model.ingredientEvent, kIngredientClipSeconds)
                                   .Share());
        controller.Transition(AnimatorController::kAnyState, name, {.trigger = name});
        controller.Transition(name, "Idle", {.exitTime = 1});
    }
    return controller.Share();
}

/// One machine on a floor: its input spot, its model, its output holder and pick-up point, and the floor's pool.
struct Floor {
    Floor(const MachineRow& row, WorkingClip working) {
        GameObject& upgrades = GameObject::Create("Upgrades");
        upgrades.AddComponent<UpgradeController>();

        GameObject& pool = GameObject::Create("Pool");
        pool.SetActive(false);
        auto& pooler = pool.AddComponent<MedicinePooler>();
        std::vector<Kind> kinds = row.recipe;
        kinds.push_back(row.product);
        for (const Kind kind : kinds) {
            pooler.m_Medicine[kind] = [kind](GameObject& root) { root.AddComponent<Medicine>().m_MedicineType = kind; };
        }
        pool.SetActive(true);
        this->pool = pooler;

        GameObject& output = GameObject::Create("Output");
        output.SetActive(false);
        holder = row.addHolder(output);
        for (int slot = 0; slot < kSlots; ++slot) {
            holder->m_SpawnMedicine.push_back({.m_SpawnLocation = output.AddChild("Slot", {0.4f * slot, 0, 0})});
        }
        holder->m_SpawnPosition = output.AddChild("Spawn");
        holder->m_MovePosition = output.AddChild("Move");
        holder->m_MedicineType = row.product;
        GameObject& point = output.AddChild("PickUp");
        point.AddComponent<BoxCollider>();
        point.SetActive(false);
        holder->m_MedicinePickUp = point;
        holder->m_Rugplane = point.AddComponent<RugPlane>();
        output.SetActive(true);

        GameObject& spot = GameObject::Create("Input");
        spot.SetActive(false);
        GameObject& body = spot.AddChild("Model");
        body.AddComponent<Animator>(ModelController(row, working));
        machine = row.addMachine(spot);
        row.model.addRelay(body, *machine);
        machine->m_IngridiantNeed.clear();
        for (const Kind kind : row.recipe) {
            machine->m_IngridiantNeed.push_back({.m_IngridiantType = kind});
            machine->m_MedicineAnimationList.push_back(
                {.m_MedicineType = kind, .m_MedicineObject = body.AddChild("Shown"), .m_AnimationName = std::string(NameOf(kind))});
        }
        machine->m_RugPlane = spot.AddComponent<RugPlane>();
        machine->m_Collider = spot.AddComponent<BoxCollider>();
        machine->m_Ingridiant1MoveSpot = spot.AddChild("Spot1", {0, 1, 0});
        machine->m_Ingridiant2MoveSpot = spot.AddChild("Spot2", {0.5f, 1, 0});
        machine->m_AiMovePosition = spot.AddChild("Worker");
        machine->m_ReceptIngridiantLabelPosition = spot.AddChild("Recipe");
        machine->m_WorkingLabelPosition = spot.AddChild("Working");
        machine->m_WorkingTime = kWorkSeconds;
        machine->m_Animator = body.GetComponent<Animator>();
        machine->m_MedicineSpawner = *holder;
        spot.SetActive(true);
    }

    /// Hands over the first missing ingredient in `order`, as the player does at an open input.
    void Feed(const std::vector<Kind>& order) {
        if (!machine->m_Collider->enabled()) return;
        for (const Kind kind : order) {
            if (!machine->IsNeededIngridiant(kind)) continue;
            machine->GiveIngridiant(*pool->PlaceMedicine(kind, machine->transform()));
            return;
        }
    }

    bool Offering() const {
        const GameObject& point = *holder->m_MedicinePickUp;
        return point.activeInHierarchy() && point.GetComponent<Collider>()->enabled();
    }

    /// Takes what the pick-up point gives now: one product, or with `all` every one.
    int Take(bool all) {
        int taken = 0;
        while (Offering() && (taken == 0 || all)) {
            Medicine* product = holder->ReturnMedicine();
            if (!product) break;
            holder->TakeMedicine();
            product->gameObject().SetActive(false);
            ++taken;
        }
        return taken;
    }

    Ref<MedicinePooler> pool;
    Ref<OutputHolder> holder;
    Ref<ProductionMachine> machine;
};

struct Case {
    const MachineRow* row;
    bool reversed;
    bool takenAtOnce;
    bool slowClip;
};

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const MachineRow& row : kMachines) {
        for (const bool reversed : {false, true}) {
            for (const bool takenAtOnce : {false, true}) {
                for (const bool slowClip : {false, true}) cases.push_back({&row, reversed, takenAtOnce, slowClip});
            }
        }
    }
    return cases;
}

class MachineTableTest : public testing::TestWithParam<Case> {
protected:
    Engine engine;
};

TEST_P(MachineTableTest, MakesTwoBatchesRunningAndNoMore) {
    constexpr double kBudget = 60;
    constexpr int kWanted = 2 * kSlots;
    const auto [row, reversed, takenAtOnce, slowClip] = GetParam();
    std::vector<Kind> order = row->recipe;
    if (reversed) std::ranges::reverse(order);
    Floor floor(*row, slowClip ? kSlowClip : kQuickClip);

    int taken = 0;
    for (double time = 0; time < kBudget && taken < kWanted; time += kFrame) {
        engine.Step(kFrame);
        floor.Feed(order);
        // Without haste, a whole batch is taken at once when it is offered full.
        if (takenAtOnce || !floor.holder->ReturnIsFreeSpace()) taken += floor.Take(!takenAtOnce);
    }
    ASSERT_EQ(taken, kWanted);

    // The third batch's ingredients are refused until the input is open, and no product comes unasked.
    for (double time = 0; time < kSlowClip.seconds; time += kFrame) engine.Step(kFrame);
    EXPECT_TRUE(floor.holder->empty());
    EXPECT_TRUE(floor.machine->m_Collider->enabled());
    EXPECT_TRUE(floor.machine->IsNeededIngridiant(order.front()));
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, MachineTableTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.row->name) + (info.param.reversed ? "_Reversed" : "") +
                                    (info.param.takenAtOnce ? "_TakenAtOnce" : "") +
                                    (info.param.slowClip ? "_SlowClip" : "");
                         });

}  // namespace
}  // namespace velmora
