#pragma once

#include <vector>

#include "production/items/MedicineType.h"

namespace velmora {

enum class UpgradeScopeType;

/// What a patient pays for one item of a kind.
struct MedicineCost {
    MedicineType m_MedicineType{};
    int m_Cost = 0;
};

/// Sets each price that an upgrade of the scope governs to that upgrade's present value.
void ApplyMedicineCosts(std::vector<MedicineCost>& costs, UpgradeScopeType scope);

}  // namespace velmora
