#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "patients/stations/ServiceStation.h"
#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class Animator;
class ChildTherapyManager;
class ChildTherapyTreatment;
class Recept;

/// The child therapy room's station: the head pair is called to it, the child is examined, and is then prescribed a
/// toy to play with at the station's play spot. It calls the next pair once the last has paid.
class ChildTherapyDiagnoze final : public ClockStation {
public:
    ChildTherapyDiagnoze() { m_DiagnozeType = DiagnozeType::ChildTherapy; }

    /// The toys, by the child's own severity; the first is the fallback.
    Required<Recept> m_Recept;
    Required<ChildTherapyTreatment> m_ChildTherapyTreatment;
    Required<AiPatientActivitie> m_ChildPatientActivitie;
    Required<AiPatientActivitie> m_ParentActivitie;
    Required<ChildTherapyManager> m_ChildTherapyManager;

    void MovePatientToDiagnoze();
    void ActivateChildTherapy() { Open(); }

private:
    void OnFirstFrame() override { MovePatientToDiagnoze(); }
    void OnServiceComplete() override;
};

/// Where the child plays with the toy it was handed, letter cubes or a teddy bear, until it is well. The parent pays
/// two seconds after the play, and the pair leaves.
class ChildTherapyTreatment final : public TreatmentSpot {
public:
    static constexpr float kPlaySeconds = 6.2f;
    static constexpr float kPayAfterSeconds = 2;

    ChildTherapyTreatment() { m_PatientTreatmentType = PatientTreatmentType::Music; }

    Required<AiPatientActivitie> m_AiParentActivitie;
    Required<ChildTherapyDiagnoze> m_ChildTherapyDiagnoze;
    /// How the child plays with each toy.
    AnimationSet m_LetterCubeAnimatorOverrideController;
    AnimationSet m_BearAnimatorOverrideController;
    /// Plays "LetterCube" or "TeddyBear" for the play.
    Ref<Animator> m_Animator;
    std::vector<Ref<GameObject>> m_LetterCube;
    Ref<GameObject> m_Bear;

    MedicineType toy() const { return m_MedicineType; }

private:
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;

    MedicineType m_MedicineType = MedicineType::TeddyBear;
};

}  // namespace velmora
