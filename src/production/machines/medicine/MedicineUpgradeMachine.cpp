/*
 * Shuts the input of an upgrade machine as an item is accepted and, on Reopen, brings it back
 * after a delay with a fresh recipe and label.
 */
#include "production/machines/medicine/MedicineUpgradeMachine.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Pop.h"

namespace velmora {

MedicineUpgradeMachine::MedicineUpgradeMachine(Scope scope)
    : UpgradeableMachine(scope, {.arrival = arrival::kShowAndStart,
                                 .hidesDispensers = false,
                                 .spawnStart = SpawnStart::TimerEnd,
                                 .clearsIngredients = true}) {}

void MedicineUpgradeMachine::SetUpLabels() {
    ProductionMachine::SetUpLabels();
    m_Collider->SetEnabled(IsOpen());
}

void MedicineUpgradeMachine::Accept(MedicineType kind) {
    // Shut before the base class handles the item, so the spot is already closed during whatever
    // that sets off.
    DisableIngridiantSpot();
    ProductionMachine::Accept(kind);
}

void MedicineUpgradeMachine::Reopen() {
    constexpr float kSettleSeconds = 0.2f;

    After(m_IngridiantSpotActivationTime, [this] {
        OpenIngridiantSpot(kPopSeconds + kSettleSeconds);
        ResetRecipe(m_IngridiantNeed);
        ShowRecipeLabel();
    });
}

}  // namespace velmora
