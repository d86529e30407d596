#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "liveops/tasks/Task.h"

namespace velmora::content {

class Floor;

/// One card of a floor's chain of tasks, in chain order. Steps and places are the floor's fixtures by name.
struct TaskCardRow {
    Task::TaskTypes kind;
    std::string title;
    ui::Sprite icon;
    int target = 1;
    int reward = 0;
    /// What counts: the steps to buy, the items, or the spots where patients are healed.
    std::vector<std::string> steps{};
    std::vector<MedicineType> items{};
    std::vector<PatientTreatmentType> spots{};
    /// What the card's help shows, for the kinds that are not about buying.
    std::string lookAt{};
    /// The upgrade kinds: the station's site, the worker whose levels count, and how many bought upgrades complete
    /// the card (the whole station's for `UpgradeAllWorkers`, the worker's above this for `UpgradeWorker`).
    std::string station{};
    UpgradeScopeType worker = UpgradeScopeType::NURSE;
    int need = 0;
    /// The steps that must be bought before the card may show.
    std::vector<std::string> after{};
};

/// The chain's manager and its cards, which take turns at the bottom of the HUD. After the progression is built.
void AddTaskCards(Floor& floor, const std::vector<TaskCardRow>& chain);

/// The ground floor's chain: what the first rooms ask of the player, from the first pills and their shelf through the
/// staff's upgrades to the emergency.
const std::vector<TaskCardRow>& GroundFloorTasks();

}  // namespace velmora::content
