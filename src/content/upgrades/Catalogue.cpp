#include "content/upgrades/Catalogue.h"

#include "core/saving/SaveableEntity.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/core/GameObject.h"

namespace velmora::content {
namespace {

using Type = UpgradeType;
using Scope = UpgradeScopeType;
using Value = UpgradeValueType;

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
            .maxLevel = 5};
}

}  // namespace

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
        .upgradeSpinWeights = {{.scopeType = Scope::GLOBAL, .spinWeight = 10}},
    };
    return catalogue;
}

void AddUpgradeController(GameObject& parent, const std::string& saveIdentifier) {
    GameObject& object = parent.AddChild("UpgradeController");
    object.AddComponent<SaveableEntity>(saveIdentifier);
    auto& controller = object.AddComponent<UpgradeController>();
    controller.upgradesDatabase = GlobalUpgrades();
    controller.onlyPlayerUpgradesDatabase = GlobalUpgrades();
}

}  // namespace velmora::content
