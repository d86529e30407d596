#pragma once

#include <functional>
#include <vector>

#include "content/floor/Fixture.h"
#include "production/items/MedicineType.h"

namespace velmora::content {

class MachineRig;

/// A machine's working time as authored, which its work-speed cards are reckoned from; the working clip lasts as long.
constexpr float kMachineWorkSeconds = 5;

/// One row of the machine table.
struct MachineSpec {
    struct Ingredient {
        MedicineType kind;
        int need = 1;
    };

    /// What it makes, by which a floor asks for it.
    MedicineType product;
    std::vector<Ingredient> recipe;
    LabelEnum recipeLabel;
    LabelEnum saleLabel;
    /// Installs the machine's classes, and builds its model and clips.
    std::function<void(MachineRig& rig)> build;
    /// The products of one batch; at most six.
    int batch = 6;
    /// Its work is shortened by the work-speed upgrades of its scope.
    bool upgradeable = true;
};

/// The machines of all floors.
const std::vector<MachineSpec>& MachineTable();
/// Its rows by the floor on which the machines first stand.
std::vector<MachineSpec> Floor3MachineRows();
std::vector<MachineSpec> Floor4MachineRows();

/// The machine that makes `product`, fed on the left and emptied on the right. It finds its own dispensers.
Fixture Machine(MedicineType product);

}  // namespace velmora::content
