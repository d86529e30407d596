/*
 * Turns short tables of worker kinds and staff scopes into the upgrade cards of a floor.
 * StaffCardsOf and PrescriptionCard prepare rows for a floor to pass to FloorUpgrades, which
 * copies the player's cards, appends one card for each staff kind, price and machine, and gives
 * each scope a weight on the wheel. AddUpgradeController then hands the finished catalogue to a
 * controller under the given parent. WorkerKindOf and the table behind it also serve the upgrade
 * stations, so a changed number there moves both cards and stations.
 */
#include "content/upgrades/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/machines/Machines.h"
#include "content/stations/StationParts.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/core/GameObject.h"

namespace velmora::content {
namespace {

using Type = UpgradeType;
using Scope = UpgradeScopeType;
using Value = UpgradeValueType;

// Caps the cards built in this file. The stations have a constant of their own in
// LocalUpgrades.cpp, so changing one leaves the other as it was.
constexpr int kMaxLevel = 5;
/// A price rises by this percentage a level, and a machine works this much faster.
constexpr float kPriceStep = 10;
// Percent, not seconds: the machine cards pair it with Value::PERCENTAGE, while their initial
// value is a time.
constexpr float kMachineStep = 10;
// Medicine prices and machines get this weight too, since FloorUpgrades weighs each scope it adds
// in the same way.
constexpr int kStaffSpinWeight = 5;
constexpr int kPlayerSpinWeight = 10;

// The columns follow the field order of WorkerKind. Description, verb and key are neighbours of
// the same type, so swapping two of them still compiles and only shows up as wrong text. A row
// without a last column is NUMERICAL, its step being in the unit of the initial value; the
// PERCENTAGE rows give the step in percent, such as 15 on an initial 1. Keep one row per type,
// because WorkerKindOf stops at the first match.
constexpr WorkerKind kWorkerKinds[] = {
    {Type::INCREASE_WALKSPEED, "👟", "Walk faster", "walk faster", "Speed", 2, 0.25f},
    {Type::INCREASE_CARRY_CAPACITY, "📦", "Carry more", "carry more", "Capacity", 3, 1},
    {Type::INCREASE_WORK_SPEED, "⏱️", "Work faster", "work faster", "WorkSpeed", 1, 15, Value::PERCENTAGE},
    {Type::INCREASE_CLEAN_SPEED, "🧽", "Clean faster", "clean faster", "CleanSpeed", 1, 20, Value::PERCENTAGE},
};

// The fixed form of StaffCards, which owns its strings and kinds where this one only points at
// them.
struct StaffScope {
    Scope scope;
    const char* key;
    const char* icon;
    const char* who;
    // An initializer list does not own its elements. Here they last as long as the table, because
    // the table is initialised with the braces in place; StaffCardsOf copies them into a vector
    // before they leave this file.
    std::initializer_list<Type> types;
};

// One row per scope, since the lookup takes the first match. The order of the kinds is the order
// of the cards: Cleaner yields CleanerCapacity, CleanerSpeed and CleanerWorkSpeed. No row takes
// INCREASE_CLEAN_SPEED, which among the cards belongs to the player.
const StaffScope kStaffScopes[] = {
    {Scope::DOCTOR, "OfficeDoctor", "🩺", "Doctors", {Type::INCREASE_WORK_SPEED}},
    {Scope::NURSE, "Nurse", "👩‍⚕️", "Nurses", {Type::INCREASE_CARRY_CAPACITY, Type::INCREASE_WALKSPEED}},
    {Scope::STORAGE_WORKER,
     "StorageWorker",
     "🛒",
     "Storage workers",
     {Type::INCREASE_CARRY_CAPACITY, Type::INCREASE_WALKSPEED}},
    {Scope::LAB_WORKER, "LabWorker", "🧪", "Lab workers", {Type::INCREASE_WALKSPEED}},
    {Scope::EMERGENCY_DOCTOR, "EmergencyDoctor", "🚨", "Emergency doctors", {Type::INCREASE_WALKSPEED}},
    {Scope::EMERGENCY_WORKER, "StretcherCrew", "🚑", "Stretcher crews", {Type::INCREASE_WALKSPEED}},
    {Scope::CLEANER,
     "Cleaner",
     "🧹",
     "Cleaners",
     {Type::INCREASE_CARRY_CAPACITY, Type::INCREASE_WALKSPEED, Type::INCREASE_WORK_SPEED}},
    {Scope::SURGERY_DOCTOR, "Surgeon", "😷", "Surgeons", {Type::INCREASE_WALKSPEED, Type::INCREASE_WORK_SPEED}},
    {Scope::PROTHESIS_DOCTOR, "Prosthetist", "🦿", "Prosthetists", {Type::INCREASE_WORK_SPEED}},
    {Scope::REBILITATION_TRAINER, "Trainer", "🏋️", "Trainers", {Type::INCREASE_WALKSPEED}},
    {Scope::WAITRESS_WORKER, "Waitress", "☕", "Waitresses", {Type::INCREASE_WALKSPEED}},
    {Scope::CHILD_DOCTOR, "ChildDoctor", "🧸", "Children's doctors", {Type::INCREASE_WORK_SPEED}},
    {Scope::DENTIST_DOCTOR, "Dentist", "🦷", "Dentists", {Type::INCREASE_WALKSPEED, Type::INCREASE_WORK_SPEED}},
};

// The label is used whole, unlike the staff labels that are joined from two keys. No unlock
// purchase is set, so that field keeps its default.
UpgradeData PlayerUpgrade(const char* label, const char* icon, Type type, const char* description, float initial,
                          float step, Value value = Value::NUMERICAL) {
    return {.upgradeIcon = ui::Sprite::Emoji(icon),
            .upgradeLabel = label,
            .upgradeType = type,
            .upgradeScopeType = Scope::GLOBAL,
            .upgradeValueType = value,
            .upgradeDescription = description,
            .initialValue = initial,
            .upgradeValueStep = step,
            .maxLevel = kMaxLevel};
}

}  // namespace

std::span<const WorkerKind> WorkerKinds() {
    return kWorkerKinds;
}

StaffCards StaffCardsOf(UpgradeScopeType scope, int minTaskToUnlock) {
    const auto row = std::ranges::find(kStaffScopes, scope, &StaffScope::scope);
    // The fields left out become empty and the icon null. FloorUpgrades then adds no card for the
    // row, and WorkerUpgrades tests the icon before using it.
    if (row == std::end(kStaffScopes)) return {.scope = scope, .minTaskToUnlock = minTaskToUnlock};
    return {.scope = scope,
            .key = row->key,
            .icon = row->icon,
            .who = row->who,
            .types = row->types,
            .minTaskToUnlock = minTaskToUnlock};
}

// The price is read once, when the card is made, and becomes the initial value that the percentage
// step applies to. The medicine's name becomes the first part of the label, before "Price".
PriceCard PrescriptionCard(MedicineType medicine, const char* icon, std::string name, int minTaskToUnlock) {
    return {.scope = Scope::MEDICINE,
            .medicine = medicine,
            .key = std::string(NameOf(medicine)),
            .icon = icon,
            .name = std::move(name),
            .price = static_cast<float>(stations::PriceOf(medicine)),
            .minTaskToUnlock = minTaskToUnlock};
}

// The pointer leads into a table that lasts for the whole program, so callers may keep it.
// INCREASE_MONEY_COLLECTRADIUS, for example, has no row and gives null; both catalogue builders
// skip such a kind.
const WorkerKind* WorkerKindOf(UpgradeType type) {
    for (const WorkerKind& kind : kWorkerKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// The player's starting values and steps are separate from the workers' table even where they
// agree: walking speed starts at 3.75 with a step of 0.35 here, against 2 and 0.25 for a worker.
const UpgradesDatabase& GlobalUpgrades() {
    static const UpgradesDatabase catalogue{
        .upgradesDatabase =
            {
                PlayerUpgrade("PlayerCapacity", "📦", Type::INCREASE_CARRY_CAPACITY, "Carry more", 3, 1),
                PlayerUpgrade("PlayerSpeed", "👟", Type::INCREASE_WALKSPEED, "Walk faster", 3.75f, 0.35f),
                PlayerUpgrade("PlayerWorkSpeed", "⏱️", Type::INCREASE_WORK_SPEED, "Serve faster", 1, 15,
                              Value::PERCENTAGE),
                PlayerUpgrade("PlayerMoneyReach", "🧲", Type::INCREASE_MONEY_COLLECTRADIUS, "Pick up from further",
                              1.2f, 0.3f),
                PlayerUpgrade("PlayerCleanSpeed", "🧽", Type::INCREASE_CLEAN_SPEED, "Clean faster", 1, 20,
                              Value::PERCENTAGE),
            },
        .upgradeSpinWeights = {{.scopeType = Scope::GLOBAL, .spinWeight = kPlayerSpinWeight}},
    };
    return catalogue;
}

// A nurse row with an unlock purchase of 4 becomes two cards, NurseCapacity "Nurses carry more"
// and NurseSpeed "Nurses walk faster", both with 4 as their minTaskToUnlock.
UpgradesDatabase FloorUpgrades(std::span<const StaffCards> staff, std::span<const PriceCard> prices,
                               std::span<const MachineCard> machines) {
    // A copy, because the player's catalogue is one shared object and the rows below must not leak
    // into it.
    UpgradesDatabase catalogue = GlobalUpgrades();
    const auto weigh = [&catalogue](Scope scope) {
        // Keeps one weight per scope however many rows share it: three medicine prices add three
        // cards but a single weight of 5. GLOBAL came with the copy, so it would keep its 10.
        if (std::ranges::find(catalogue.upgradeSpinWeights, scope, &UpgradesDatabase::UpgradeSpinWeight::scopeType) ==
            catalogue.upgradeSpinWeights.end()) {
            catalogue.upgradeSpinWeights.push_back({.scopeType = scope, .spinWeight = kStaffSpinWeight});
        }
    };
    for (const StaffCards& cards : staff) {
        for (const UpgradeType type : cards.types) {
            const WorkerKind* kind = WorkerKindOf(type);
            if (!kind) continue;
            catalogue.upgradesDatabase.push_back({.upgradeIcon = ui::Sprite::Emoji(cards.icon),
                                                  .upgradeLabel = cards.key + kind->key,
                                                  .upgradeType = type,
                                                  .upgradeScopeType = cards.scope,
                                                  .upgradeValueType = kind->value,
                                                  .upgradeDescription = fmt::format("{} {}", cards.who, kind->verb),
                                                  .initialValue = kind->initial,
                                                  .upgradeValueStep = kind->step,
                                                  .maxLevel = kMaxLevel,
                                                  .minTaskToUnlock = cards.minTaskToUnlock});
        }
        // Runs once per row, outside the loop over kinds, so the number of kinds does not affect
        // the weight.
        weigh(cards.scope);
    }
    for (const PriceCard& card : prices) {
        catalogue.upgradesDatabase.push_back({.upgradeIcon = ui::Sprite::Emoji(card.icon),
                                              .upgradeLabel = card.key + "Price",
                                              .upgradeType = Type::INCREASE_MEDICINE_VALUE,
                                              .upgradeScopeType = card.scope,
                                              .upgradeValueType = Value::PERCENTAGE,
                                              .upgradeMedicineType = card.medicine,
                                              .upgradeDescription = fmt::format("{} pays more", card.name),
                                              .initialValue = card.price,
                                              .upgradeValueStep = kPriceStep,
                                              .maxLevel = kMaxLevel,
                                              .minTaskToUnlock = card.minTaskToUnlock});
        weigh(card.scope);
    }
    // A machine reckons its speed from its authored working time, so that level 0 changes nothing.
    for (const MachineCard& card : machines) {
        catalogue.upgradesDatabase.push_back({.upgradeIcon = ui::Sprite::Emoji(card.icon),
                                              .upgradeLabel = card.key + "WorkSpeed",
                                              .upgradeType = Type::INCREASE_WORK_SPEED,
                                              .upgradeScopeType = card.scope,
                                              .upgradeValueType = Value::PERCENTAGE,
                                              .upgradeDescription = fmt::format("{} works faster", card.name),
                                              .initialValue = kMachineWorkSeconds,
                                              .upgradeValueStep = kMachineStep,
                                              .maxLevel = kMaxLevel,
                                              .minTaskToUnlock = card.minTaskToUnlock});
        weigh(card.scope);
    }
    return catalogue;
}

void AddUpgradeController(GameObject& parent, const std::string& saveIdentifier, const UpgradesDatabase& catalogue) {
    GameObject& object = parent.AddChild("UpgradeController");
    object.AddComponent<SaveableEntity>(saveIdentifier);
    auto& controller = object.AddComponent<UpgradeController>();
    controller.upgradesDatabase = catalogue;
    // This second list is the player's set whichever catalogue is passed; with the default
    // argument both lists have the same content.
    controller.onlyPlayerUpgradesDatabase = GlobalUpgrades();
}

}  // namespace velmora::content
