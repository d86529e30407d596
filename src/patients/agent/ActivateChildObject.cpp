/*
 * Picks the newborn's mesh by blanket and skin from a list, and shows or hides it through one
 * shared renderer.
 */
#include "patients/agent/ActivateChildObject.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora {

void ActivateChildObject::ActivateBornChildObject(MedicineType blanket, SkinType skin) {
    for (const ChildObject& baby : m_ChildObjects) {
        // Both must match; the first such record wins and later duplicates are not reached.
        if (baby.m_MedicineType != blanket || baby.m_SkinType != skin) continue;
        m_ChildMeshRender->mesh = baby.m_Mesh;
        m_ChildMeshRender->gameObject().SetActive(true);
        return;
    }
}

void ActivateChildObject::DisableBornChildObject() {
    m_ChildMeshRender->gameObject().SetActive(false);
}

}  // namespace velmora
