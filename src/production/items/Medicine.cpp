/*
 * Hiding an item switches its child objects only, since switching the item's own object off would
 * mark it as free for the pool.
 */
#include "production/items/Medicine.h"

#include "engine/core/GameObject.h"
#include "production/items/MedicinePooler.h"

namespace velmora {

void Medicine::ShowVisuals(bool show) {
    for (GameObject* part : transform().children()) part->SetActive(show);
}

void Medicine::SetPool(MedicinePooler* pool) {
    m_MedicinePooler = pool;
}

void Medicine::OnMedicineReturnToPool() {
    if (m_MedicinePooler) m_MedicinePooler->OnMedicineReturnToPool(*this);
}

}  // namespace velmora
