#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"
#include "patients/agent/SkinType.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

class Animator;
class MeshRenderer;
class ParticleSystem;

/// How a character looks and moves with one disease. A mesh that is not given leaves the one before.
struct PacientDesease {
    MedicineType m_MedicineNeeded{};
    DeseasesType m_DeseasesType = DeseasesType::Simple;
    SkinType m_SkinType = SkinType::White;
    MeshPtr m_MeshDesease;
    MeshPtr m_MeshAfterDiagnozeArea;
    MeshPtr m_MeshHealty;
    /// The props shown while ill, and those shown after a diagnosis.
    std::vector<Ref<GameObject>> Objects;
    std::vector<Ref<GameObject>> AfterDiagnozeObjects;
    AnimationSet m_AnimationOverrideControllerDesease;
    /// Also serves the healthy patient.
    AnimationSet m_AnimationOverrideControllerAfterDiagnoze;
};

/// Shows a patient's disease, from falling ill to being healed.
class PacientSkinChange : public Component {
public:
    std::vector<PacientDesease> m_PacientDeseases;
    Required<MeshRenderer> m_SkinnedMeshRenderer;
    Required<Animator> m_Animator;
    Ref<ParticleSystem> m_Particals;

    /// A disease without a record keeps the look before.
    void ChangeSkinDeasease(MedicineType need, DeseasesType severity, std::optional<SkinType> skin = {});
    void ChangeSkinAfterDiagnoze();
    void SkinChangeHealty();

    void DeseasesAnimationActivate();
    void OverrideAnimationsAfterDiagnoze();
    void HealthyPacientAnimations() { OverrideAnimationsAfterDiagnoze(); }

    void EnableObjects() { Show(m_PacientDeaseseSelect.Objects, true); }
    void DisableObjects() { Show(m_PacientDeaseseSelect.Objects, false); }
    void ActivateAfterDiagnozeObjects() { Show(m_PacientDeaseseSelect.AfterDiagnozeObjects, true); }
    void DiActivateAfterDiagnozeObjects() { Show(m_PacientDeaseseSelect.AfterDiagnozeObjects, false); }

    /// Hides the body, as while the X-ray shows its bones.
    void ShowBody(bool shown);

    SkinType ReturnSkinType() const { return m_PacientDeaseseSelect.m_SkinType; }

private:
    static void Show(const std::vector<Ref<GameObject>>& props, bool shown);
    void Wear(const MeshPtr& mesh);

    PacientDesease m_PacientDeaseseSelect;
};

}  // namespace velmora
