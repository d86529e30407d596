/*
 * Picks the record that matches a patient's disease and keeps a copy as the current selection.
 * Later changes of mesh, clips and props read that copy, so ChangeSkinDeasease has to find a
 * record before they have anything to show.
 */
#include "patients/agent/PacientSkinChange.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"

namespace velmora {

void PacientSkinChange::ChangeSkinDeasease(MedicineType need, DeseasesType severity, std::optional<SkinType> skin) {
    for (const PacientDesease& look : m_PacientDeseases) {
        if (look.m_MedicineNeeded != need || look.m_DeseasesType != severity) continue;
        if (skin && look.m_SkinType != *skin) continue;
        // Must be set before the two calls below, which read the clips and props from the
        // selection.
        m_PacientDeaseseSelect = look;
        Wear(look.m_MeshDesease);
        DeseasesAnimationActivate();
        EnableObjects();
        if (look.Objects.empty()) return;
    }
}

void PacientSkinChange::ChangeSkinAfterDiagnoze() {
    Wear(m_PacientDeaseseSelect.m_MeshAfterDiagnozeArea);
    if (m_Particals) m_Particals->Play();
    DisableObjects();
}

// Leaves the clips alone; AiPatientController changes them in WalkOnHealthy, once the patient has
// got up.
void PacientSkinChange::SkinChangeHealty() {
    Wear(m_PacientDeaseseSelect.m_MeshHealty);
    DisableObjects();
}

void PacientSkinChange::DeseasesAnimationActivate() {
    m_Animator->SetOverrides(m_PacientDeaseseSelect.m_AnimationOverrideControllerDesease);
}

void PacientSkinChange::OverrideAnimationsAfterDiagnoze() {
    m_Animator->SetOverrides(m_PacientDeaseseSelect.m_AnimationOverrideControllerAfterDiagnoze);
}

void PacientSkinChange::ShowBody(bool shown) {
    m_SkinnedMeshRenderer->SetEnabled(shown);
}

void PacientSkinChange::Show(const std::vector<Ref<GameObject>>& props, bool shown) {
    for (const Ref<GameObject>& prop : props) prop->SetActive(shown);
}

// For example, a record without m_MeshAfterDiagnozeArea keeps its ill mesh through the diagnosis
// until m_MeshHealty replaces it.
void PacientSkinChange::Wear(const MeshPtr& mesh) {
    if (mesh) m_SkinnedMeshRenderer->mesh = mesh;
}

}  // namespace velmora
