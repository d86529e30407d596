/*
 * Runs the therapy room as a loop: a pair is called, the station opens once the child has settled,
 * and serving it prescribes a toy and activates the play spot. The toy that lands there decides
 * the props and animations, the child plays, and the parent pays. The payment callback then frees
 * both spots and calls the next pair, which keeps the loop going.
 */
#include "patients/children/ChildTherapy.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/children/ChildWaitingRoom.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr float kSettleSeconds = 2.7f;
// A parameter name in the child's animator, so the text must match the one there exactly.
constexpr std::string_view kPlaying = "SpetcialLoop";
/// The cubes stay out a little after the play, as the child tidies up.
constexpr float kCubesAwaySeconds = 2;

}  // namespace

void ChildTherapyDiagnoze::MovePatientToDiagnoze() {
    m_ChildTherapyManager->StartMoveIntoChildTherapyRoom(*m_ParentActivitie, *m_ChildPatientActivitie, kSettleSeconds,
                                                         [this] { ActivateChildTherapy(); });
}

void ChildTherapyDiagnoze::OnServiceComplete() {
    AiPatientController& child = *Ref(m_ChildPatientActivitie->occupant());
    child.SetRecept(m_Recept->ReturnRecept(child.ReturnDeseasesType()));
    child.PinReceptToSpot();
    DisableObject();
    m_ChildTherapyTreatment->ActivatePacientTreatment();
}

void ChildTherapyTreatment::OnItemLanded(Medicine& medicine) {
    // Any medicine other than letter cubes is treated as the bear.
    const bool cubes = medicine.m_MedicineType == MedicineType::LetterCube;
    if (cubes) {
        for (GameObject* cube : m_LetterCube) cube->SetActive(true);
    } else if (m_Bear) {
        m_Bear->SetActive(true);
    }
    patient().m_Animator->SetOverrides(cubes ? m_LetterCubeAnimatorOverrideController
                                             : m_BearAnimatorOverrideController);
    // Set before the base class handles the landing, because LastHealhPacient reads it to choose
    // the trigger and the toy to put away.
    m_MedicineType = cubes ? MedicineType::LetterCube : MedicineType::TeddyBear;
    TreatmentSpot::OnItemLanded(medicine);
}

Routine ChildTherapyTreatment::LastHealhPacient() {
    const Ref<AiPatientController> child = &patient();
    Celebrate();
    if (m_Animator) m_Animator->SetTrigger(m_MedicineType == MedicineType::LetterCube ? "LetterCube" : "TeddyBear");
    if (m_RugPlaneHolder) m_RugPlaneHolder->SetActive(false);
    child->m_PacientSkinChange->DisableObjects();
    child->m_Animator->SetBool(kPlaying, true);
    co_await Seconds(kPlaySeconds);

    child->m_Animator->SetBool(kPlaying, false);
    StopCelebrating();
    const Ref<AiPatientController> parent = m_AiParentActivitie->occupant();
    if (m_MedicineType == MedicineType::LetterCube) {
        After(kCubesAwaySeconds, [this] {
            for (GameObject* cube : m_LetterCube) cube->SetActive(false);
        });
    } else if (m_Bear) {
        m_Bear->SetActive(false);
    }
    const int cost = child->m_PacientRecept->ReturnCost();
    // The spots are released before the next pair is called to them. That pair must also settle
    // for 2.7 seconds, so the station reopens no sooner than 4.7 seconds after the play ends.
    After(kPayAfterSeconds, [this, cost] {
        Pay(cost, nullptr);
        ReportHealed();
        ReleasePair(*m_AiParentActivitie, *m_AiPatientActivitie);
        m_ChildTherapyDiagnoze->MovePatientToDiagnoze();
    });
    // The child gets up now, but the parent stays at its spot until ReleasePair runs in the
    // callback above.
    if (parent) ChildHealed(*parent, *child);
    Close();
}

}  // namespace velmora
