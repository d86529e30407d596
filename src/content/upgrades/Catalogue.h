#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/upgrades/UpgradesDatabase.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

/// What one level of a worker's upgrade of a kind is worth. A worker starts from the initial value, so that reading
/// its upgrades at level 0 changes nothing, and the cards and the floor's stations raise it by the same steps.
struct WorkerKind {
    UpgradeType type;
    const char* icon;
    /// On a station's button, about the worker it stands beside.
    const char* description;
    /// On a card, after the workers' name.
    const char* verb;
    /// The last part of a card's label.
    const char* key;
    float initial;
    float step;
    UpgradeValueType value = UpgradeValueType::NUMERICAL;
};

std::span<const WorkerKind> WorkerKinds();
/// None for a kind that no worker takes.
const WorkerKind* WorkerKindOf(UpgradeType type);

/// The cards of one scope of workers: one for each kind they take, drawable from the given purchase on.
struct StaffCards {
    UpgradeScopeType scope;
    /// The first part of the cards' labels.
    std::string key;
    const char* icon;
    /// The workers as the cards name them.
    std::string who;
    std::vector<UpgradeType> types;
    int minTaskToUnlock = 0;
};

/// The cards of the workers of that scope, which take the kinds their controllers read; empty for a scope that no
/// worker has.
StaffCards StaffCardsOf(UpgradeScopeType scope, int minTaskToUnlock);

/// A card that raises what a medicine pays, on a prescription or at first aid, drawable from the given purchase on.
struct PriceCard {
    UpgradeScopeType scope;
    MedicineType medicine;
    std::string key;
    const char* icon;
    std::string name;
    /// What it pays before any upgrade.
    float price;
    int minTaskToUnlock = 0;
};

/// A card that makes one machine work faster, drawable from the given purchase on.
struct MachineCard {
    UpgradeScopeType scope;
    std::string key;
    const char* icon;
    std::string name;
    int minTaskToUnlock = 0;
};

/// The player's own upgrades: the cards every floor offers.
const UpgradesDatabase& GlobalUpgrades();

/// The player's upgrades followed by those of a floor's staff, medicine prices and machines. Each scope spins the
/// wheel with its workers' weight.
UpgradesDatabase FloorUpgrades(std::span<const StaffCards> staff, std::span<const PriceCard> prices,
                               std::span<const MachineCard> machines = {});

/// A floor's upgrade controller, which keeps the levels its cards have reached. The separate-upgrades mode offers
/// only the player's.
void AddUpgradeController(GameObject& parent, const std::string& saveIdentifier,
                          const UpgradesDatabase& catalogue = GlobalUpgrades());

}  // namespace velmora::content
