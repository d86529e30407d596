#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/Sprite.h"
#include "production/items/MedicineType.h"

namespace velmora {

/// What an upgrade raises.
enum class UpgradeType {
    INCREASE_CARRY_CAPACITY,
    INCREASE_WALKSPEED,
    INCREASE_WORK_SPEED,
    INCREASE_MEDICINE_VALUE,
    INCREASE_MONEY_COLLECTRADIUS,
    INCREASE_CLEAN_SPEED,
};

/// Whom an upgrade raises.
enum class UpgradeScopeType {
    GLOBAL,  ///< The player.
    MEDICINE,
    LAB_WORKER,
    EMERGENCY_WORKER,
    EMERGENCY_DOCTOR,
    STORAGE_WORKER,
    DOCTOR,
    NURSE,
    CLEANER,
    PILL_MACHINE,
    SYRUP_MACHINE,
    BANDAGE_MACHINE,
    SYRINGE_MACHINE,
    PILL_UPGRADE_MACHINE,
    SYRUP_UPGRADE_MACHINE,
    BANDAGE_UPGRADE_MACHINE,
    SYRINGE_UPGRADE_MACHINE,
    EMERGENCY_MEDICINE,
    XRAY_DOCTOR,
    SURGERY_DOCTOR,
    REBILITATION_TRAINER,
    PROTHESIS_DOCTOR,
    THERAPY_DOCTOR,
    MUSIC_THERAPY_DOCTOR,
    ART_THERAPY_DOCTOR,
    SLEEP_THERAPY_DOCTOR,
    SHEF_WORKER,
    WAITRESS_WORKER,
    CHILD_DOCTOR,
    ULTRA_SOUND_DOCTOR,
    CLOWN_DOCTOR,
    DENTIST_DOCTOR,
};

/// Whether an upgrade's step is added to its initial value or is a percentage of it.
enum class UpgradeValueType { NUMERICAL, PERCENTAGE };

/// One entry of an upgrade catalogue.
struct UpgradeData {
    ui::Sprite upgradeIcon;
    /// Unique; also the key under which its level is saved.
    std::string upgradeLabel;
    UpgradeType upgradeType{};
    UpgradeScopeType upgradeScopeType{};
    UpgradeValueType upgradeValueType{};
    /// The medicine whose price a price upgrade changes.
    MedicineType upgradeMedicineType{};
    std::string upgradeDescription;
    float initialValue = 0;
    float upgradeValueStep = 0;
    int maxLevel = 0;
    /// It can be drawn as a card once the object count exceeds this.
    int minTaskToUnlock = 0;

    bool percentage() const { return upgradeValueType == UpgradeValueType::PERCENTAGE; }

    /// The value shown to the player: for a percentage upgrade, the percent gained.
    float GetValueForLevel(int level) const { return percentage() ? Gain(level) : initialValue + Gain(level); }
    /// The value that the game uses.
    float GetAppliedValueForLevel(int level) const {
        return percentage() ? initialValue * (Gain(level) / 100 + 1) : initialValue + Gain(level);
    }

private:
    float Gain(int level) const { return upgradeValueStep * static_cast<float>(std::min(level, maxLevel)); }
};

/// An upgrade with the level it has reached. A saved level above the maximum is kept, and counts as the maximum.
struct UpgradeInfo {
    UpgradeData upgradeData;
    int upgradeLevel = 0;

    float appliedValue() const { return upgradeData.GetAppliedValueForLevel(upgradeLevel); }
    bool IsMaxLevel() const { return upgradeLevel >= upgradeData.maxLevel; }
    void IncreaseLevel() {
        if (!IsMaxLevel()) ++upgradeLevel;
    }
    void ResetLevel() { upgradeLevel = 0; }
};

}  // namespace velmora
