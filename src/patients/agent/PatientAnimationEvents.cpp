/*
 * Binds the event names in the animation clips to methods of the patient, its skin and these
 * components, so that the clips decide when a visit moves on. Names must match those in the clips
 * exactly. The bindings are made once, in OnCreate, through the patient's own Animator.
 */
#include "patients/agent/PatientAnimationEvents.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"

namespace velmora {
namespace {

constexpr int kCallsPerEffect = 4;

}  // namespace

void PatientAnimationEvents::OnCreate() {
    AiPatientController& patient = *m_AiPAtientController;
    Animator& clips = *patient.m_Animator;
    // This event carries the visit forward: without it a patient who has got up would remain in
    // its old state.
    clips.Bind("StartAnotherActivitieAnimationEvent", patient,
               &AiPatientController::LeaveOrStartAnotherActivitieAnimator);
    // Goes straight to the exit, without the extra stop that the event above may choose.
    clips.Bind("LeaveHostipalAnimationEvent", patient, [&patient] {
        patient.ActivateSmile();
        patient.LeaveHospital();
    });
    clips.Bind("ChildDisableUnusableActivities", patient, &AiPatientController::ChildDisableUseUnusableActivites);
    clips.Bind("ChangeSkinHealty", patient, &AiPatientController::ChangeSkinHealty);
    clips.Bind("ActivateSmile", patient, &AiPatientController::ActivateSmile);

    PacientSkinChange& skin = *patient.m_PacientSkinChange;
    clips.Bind("DeseasesAnimationChange", skin, &PacientSkinChange::DeseasesAnimationActivate);
    clips.Bind("HealthAnimationActivate", skin, &PacientSkinChange::OverrideAnimationsAfterDiagnoze);
    clips.Bind("ActivateObjectsPropsDeseases", skin, &PacientSkinChange::EnableObjects);
    clips.Bind("DiactivatePropsObjectDeseases", skin, &PacientSkinChange::DisableObjects);

    clips.Bind("ActivateCrutches", *this, [this] { ShowCrutches(true); });
    clips.Bind("DiActivateCrutches", *this, [this] { ShowCrutches(false); });
    clips.Bind("PlayPartical", *this, &PatientAnimationEvents::PlayPartical);
}

void PatientAnimationEvents::PlayPartical() {
    // The old index is tested while the new one is stored. It runs 0, 1, 2, 3, 0, so calls 1, 5
    // and 9 play the effects and those between are silent.
    if (std::exchange(index, (index + 1) % kCallsPerEffect) != 0) return;
    for (const Ref<ParticleSystem>& effect : m_ParticalSystem) effect->Play();
}

void PatientAnimationEvents::ShowCrutches(bool shown) {
    for (const Ref<GameObject>& crutch : m_Crutches) crutch->SetActive(shown);
}

void ChildAnimationsEvents::OnCreate() {
    Animator& clips = *m_PatientController->m_Animator;
    // Lets a child whose clip has ended walk again, with its agent back on.
    clips.Bind("ChildFollowParent", *m_PatientController, &AiPatientController::ChildFollowParentAfterToilet);
    clips.Bind("ActivateStairs", *this, [this] { m_Stairs->SetActive(true); });
    clips.Bind("DiActivateStairs", *this, [this] { m_Stairs->SetActive(false); });
}

}  // namespace velmora
