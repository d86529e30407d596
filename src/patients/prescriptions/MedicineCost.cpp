/*
 * Overwrites listed prices with the values of the matching medicine upgrades, so repeated calls do
 * not add up.
 */
#include "patients/prescriptions/MedicineCost.h"

#include <algorithm>

#include "core/upgrades/UpgradeController.h"

namespace velmora {

void ApplyMedicineCosts(std::vector<MedicineCost>& costs, UpgradeScopeType scope) {
    for (const UpgradeInfo& upgrade : UpgradeController::Instance()->GetUpgradeInfos(scope)) {
        if (upgrade.upgradeData.upgradeType != UpgradeType::INCREASE_MEDICINE_VALUE) continue;
        const auto price =
            std::ranges::find(costs, upgrade.upgradeData.upgradeMedicineType, &MedicineCost::m_MedicineType);
        // The cast drops the fraction, so 12.9 becomes 12. An upgrade for a medicine that is not
        // in the list is passed over.
        if (price != costs.end()) price->m_Cost = static_cast<int>(upgrade.appliedValue());
    }
}

}  // namespace velmora
