#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/upgrades/UpgradeController.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/MedicinePooler.h"
#include "production/machines/ProductionMachine.h"
#include "production/machines/holders/OutputHolder.h"

// A production machine on a floor of its own, fed and emptied as the player does it.
namespace velmora::testing_floor {

using Kind = MedicineType;

inline constexpr double kFrame = 1.0 / 60;
inline constexpr int kSlots = 3;
inline constexpr float kWorkSeconds = 2;
inline constexpr float kIngredientClipSeconds = 0.5f;

/// How far into the working clip the products are asked for, and its length. An upgrade that shortens the work
/// leaves the clip slower than the work: its request may come after the products are offered, and even taken.
struct WorkingClip {
    float spawnCue;
    float seconds;
};
inline constexpr WorkingClip kQuickClip{1, 1.5f};
inline constexpr WorkingClip kSlowClip{kWorkSeconds + 5, kWorkSeconds + 5.5f};

/// What a machine's model must do for the machine to run: the events its clips raise, and the relay that hears them.
struct Model {
    /// Raised by the clip of each arriving ingredient; none when the arrival starts the work itself.
    std::string ingredientEvent;
    /// Raised by the working clip; none when the timer's end fills the holder.
    std::string spawnEvent;
    std::function<void(GameObject& model, ProductionMachine& machine)> addRelay;
    /// The working clip plays once and rests, as a printer's does, rather than waiting for "EndWorking".
    bool workingClipEnds = false;
};

struct MachineRow {
    const char* name;
    std::function<ProductionMachine&(GameObject& spot)> addMachine;
    std::function<OutputHolder&(GameObject& object)> addHolder;
    std::vector<Kind> recipe;
    Kind product;
    Model model;
    /// The holder takes one product for each spawn event, and its clips raise those within the work.
    bool oneByOne = false;
};

/// Adds a component of class T, as a row's machine or holder.
template <class T>
T& Add(GameObject& object) {
    return object.AddComponent<T>();
}

inline AnimationClip Clip(const std::string& name, float seconds, const std::string& event, float at) {
    AnimationClip clip(name, seconds);
    if (!event.empty()) clip.Fire(at, event);
    return clip;
}

/// Each ingredient's trigger plays a short clip; "StartWorking" plays the working clip, which "EndWorking" leaves.
inline ControllerPtr ModelController(const MachineRow& row, WorkingClip working) {
    AnimatorController controller;
    controller.State("Idle");
    controller.State("Working", Clip("Working", working.seconds, row.model.spawnEvent, working.spawnCue).Share(),
                     {.speedParameter = "WorkingSpeed"});
    // As on the floor, a clip that ends before the work waits in "Busy" for the end, which some machines never set.
    controller.State("Busy");
    controller.Transition(AnimatorController::kAnyState, "Working", {.trigger = "StartWorking"});
    if (row.model.workingClipEnds)
        controller.Transition("Working", "Idle", {.exitTime = 1});
    else
        controller.Transition("Working", "Busy", {.exitTime = 1, .fadeSeconds = 0});
    controller.Transition("Working", "Idle", {.trigger = "EndWorking"});
    controller.Transition("Busy", "Idle", {.trigger = "EndWorking"});
    for (const Kind kind : row.recipe) {
        const std::string name(NameOf(kind));
        controller.State(name,
                         Clip(name, kIngredientClipSeconds, row.model.ingredientEvent, kIngredientClipSeconds).Share());
        controller.Transition(AnimatorController::kAnyState, name, {.trigger = name});
        controller.Transition(name, "Idle", {.exitTime = 1});
    }
    return controller.Share();
}

/// One machine on a floor: its input spot, its model, its output holder and pick-up point, and the floor's pool.
struct Floor {
    Floor(const MachineRow& row, WorkingClip working) {
        if (!FindObject<UpgradeController>()) GameObject::Create("Upgrades").AddComponent<UpgradeController>();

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
            holder->m_SpawnMedicine.push_back(
                {.m_SpawnLocation = output.AddChild("Slot", {0.4f * static_cast<float>(slot), 0, 0})});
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
            machine->m_MedicineAnimationList.push_back({.m_MedicineType = kind,
                                                        .m_MedicineObject = body.AddChild("Shown"),
                                                        .m_AnimationName = std::string(NameOf(kind))});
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

}  // namespace velmora::testing_floor
