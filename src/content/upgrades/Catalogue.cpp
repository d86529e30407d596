#include "content/upgrades/Catalogue.h"

#include <fmt/format.h>

#include "core/saving/SaveableEntity.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/core/GameObject.h"

namespace velmora::content {
namespace {

using Type = UpgradeType;
using Scope = UpgradeScopeType;
using Value = UpgradeValueType;

constexpr int kMaxLevel = 5;
/// A first-aid price rises by this percentage a level.
constexpr float kPriceStep = 10;
constexpr int kStaffSpinWeight = 5;
constexpr int kPlayerSpinWeight = 10;

constexpr WorkerKind kWorkerKinds[] = {
    {Type::INCREASE_WALKSPEED, "👟", "Walk faster", "walk faster", "Speed", 2, 0.25f},
    {Type::INCREASE_CARRY_CAPACITY, "📦", "Carry more", "carry more", "Capacity", 3, 1},
    {Type::INCREASE_WORK_SPEED, "⏱️", "Work faster", "work faster", "WorkSpeed", 1, 15, Value::PERCENTAGE},
    {Type::INCREASE_CLEAN_SPEED, "🧽", "Clean faster", "clean faster", "CleanSpeed", 1, 20, Value::PERCENTAGE},
};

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

const WorkerKind* WorkerKindOf(UpgradeType type) {
    for (const WorkerKind& kind : kWorkerKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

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

UpgradesDatabase FloorUpgrades(std::span<const StaffCards> staff, std::span<const FirstAidCard> firstAid) {
    UpgradesDatabase catalogue = GlobalUpgrades();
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
        catalogue.upgradeSpinWeights.push_back({.scopeType = cards.scope, .spinWeight = kStaffSpinWeight});
    }
    for (const FirstAidCard& card : firstAid) {
        catalogue.upgradesDatabase.push_back({.upgradeIcon = ui::Sprite::Emoji(card.icon),
                                              .upgradeLabel = card.key + "Price",
                                              .upgradeType = Type::INCREASE_MEDICINE_VALUE,
                                              .upgradeScopeType = Scope::EMERGENCY_MEDICINE,
                                              .upgradeValueType = Value::PERCENTAGE,
                                              .upgradeMedicineType = card.medicine,
                                              .upgradeDescription = fmt::format("{} pays more", card.name),
                                              .initialValue = card.price,
                                              .upgradeValueStep = kPriceStep,
                                              .maxLevel = kMaxLevel,
                                              .minTaskToUnlock = card.minTaskToUnlock});
    }
    if (!firstAid.empty()) {
        catalogue.upgradeSpinWeights.push_back(
            {.scopeType = Scope::EMERGENCY_MEDICINE, .spinWeight = kStaffSpinWeight});
    }
    return catalogue;
}

void AddUpgradeController(GameObject& parent, const std::string& saveIdentifier, const UpgradesDatabase& catalogue) {
    GameObject& object = parent.AddChild("UpgradeController");
    object.AddComponent<SaveableEntity>(saveIdentifier);
    auto& controller = object.AddComponent<UpgradeController>();
    controller.upgradesDatabase = catalogue;
    controller.onlyPlayerUpgradesDatabase = GlobalUpgrades();
}

}  // namespace velmora::content
