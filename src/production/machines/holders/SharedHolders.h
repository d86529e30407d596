#pragma once

#include "production/machines/holders/OutputHolder.h"

// The output holders that serve machines of several trades.
namespace velmora {

/// A batch that rides out and jumps into its slots.
class SyrupMachineMedicineSpawn final : public OutputHolder {
public:
    SyrupMachineMedicineSpawn() : OutputHolder({}) {}
};

/// The same, with the products keeping the rotation they came out with.
class PillMachineMedicineSpawn final : public OutputHolder {
public:
    PillMachineMedicineSpawn() : OutputHolder({.turnsToSlot = false}) {}
};

/// A batch that drops into its slots.
class SyrupUpgradeMachineMedicineSpawn final : public OutputHolder {
public:
    SyrupUpgradeMachineMedicineSpawn() : OutputHolder({.flight = HolderStyle::Flight::Drop, .guardsPickUp = true}) {}
};

/// A batch that appears in its slots.
class UpgradePillMachineMedicineSpawn final : public OutputHolder {
public:
    UpgradePillMachineMedicineSpawn() : OutputHolder({.flight = HolderStyle::Flight::None, .guardsPickUp = true}) {}
};

/// One product for each animation event, riding out and jumping into its slot.
class TeddyBearMedicineSpawn final : public OutputHolder {
public:
    TeddyBearMedicineSpawn() : OutputHolder({.filling = HolderStyle::Filling::OneItem, .jumpsAtUnitPower = true}) {}
};

/// The same, with the product keeping the rotation it came out with.
class OPerationToolsMachineMedicineSpawn final : public OutputHolder {
public:
    OPerationToolsMachineMedicineSpawn()
        : OutputHolder({.filling = HolderStyle::Filling::OneItem, .turnsToSlot = false}) {}
};

}  // namespace velmora
