/*
 * Keeps a drop point and its pad in step with two flags, so that repeated calls start no second
 * animation or sound.
 */
#include "production/drop/MedicineDropIntoTable.h"

#include "engine/Gameplay.h"
#include "presentation/audio/Sounds.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora {

void MedicineDropIntoTable::OnFirstFrame() {
    m_AddToMedicineDropManager.Raise(*this);
    // Tested after the raise, since the manager that hears it may already have activated this
    // point.
    if (!m_Activated) gameObject().SetActive(false);
}

void MedicineDropIntoTable::ActivateMedicineDropIntoTable() {
    if (std::exchange(m_Activated, true)) return;
    PopIn(transform());
    The::Sounds().spendMedicine.Play3D(transform().position());
}

void MedicineDropIntoTable::DisableMedicineDropIntoTable() {
    if (std::exchange(m_Activated, false)) PopOut(transform());
}

void MedicineDropIntoTable::ActivateRugPlane() {
    if (!std::exchange(m_IsActivateRugPlane, true)) m_RugPlane->ActivateRugPlane();
}

void MedicineDropIntoTable::DiActivateRugPlane() {
    if (std::exchange(m_IsActivateRugPlane, false)) m_RugPlane->DiActivateRugPlane();
}

}  // namespace velmora
