/*
 * Takes a therapy patient from prescription to payment through two halves of one chair, a station
 * and a treatment spot. When service completes, the station prescribes and switches the treatment
 * on; the treatment shows each landed item, and after the last one plays its therapy, discharges
 * the patient and has the station call the next. The station passes that call on to the room's
 * queue.
 */
#include "patients/therapy/TherapyChairs.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "patients/therapy/TherapyQueue.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr std::string_view kTherapyLoop = "SpetcialLoop";
/// How long the finished picture stays on the easel before the next patient is called.
constexpr float kShowPictureSeconds = 3;

/// The patient's look and pose while the therapy lasts.
void ShowTherapy(AiPatientController& patient, bool shown) {
    if (shown) {
        patient.m_PacientSkinChange->ActivateAfterDiagnozeObjects();
    } else {
        patient.m_PacientSkinChange->DiActivateAfterDiagnozeObjects();
    }
    patient.m_Animator->SetBool(kTherapyLoop, shown);
}

}  // namespace

void TherapyChairStation::MovePatientToDiagnoze() {
    m_TherapyManager->MoveInMusicTherapyRoom(*m_PatientActivitie, *this);
}

void TherapyChairStation::OnServiceComplete() {
    AiPatientController& patient = *Ref(occupant());
    // The prescription has to be in place before the treatment starts, since the treatment checks
    // it to see whether items are still wanted.
    patient.SetRecept(m_Recept->ReturnRecept(patient.ReturnDeseasesType()));
    patient.PinReceptToSpot();
    DisableObject();
    m_TherapyTreatment->ActivatePacientTreatment();
}

void TherapyChairTreatment::FinishTherapy(AiPatientController& patient) {
    // Read before the discharge, so that the payment does not depend on what leaving does to the
    // prescription.
    const int cost = patient.m_PacientRecept->ReturnCost();
    patient.Discharge();
    Pay(cost, &m_AiPatientActivitie->transform());
    ReportHealed();
}

void MusicTherapyTreatment::OnItemLanded(Medicine& medicine) {
    // Any type but the orange vinyl shows the blue one. The type is read before the base class
    // returns the item to its pool.
    GameObject* shown = medicine.m_MedicineType == MedicineType::VinylOrange ? m_VinylOrange : m_VinylBlue;
    if (shown) shown->SetActive(true);
    TherapyChairTreatment::OnItemLanded(medicine);
}

Routine MusicTherapyTreatment::LastHealhPacient() {
    const Ref<AiPatientController> patient = &this->patient();
    Celebrate();
    m_Animator->SetTrigger("Start");
    if (m_RugPlaneHolder) m_RugPlaneHolder->SetActive(false);
    ShowTherapy(*patient, true);
    co_await Seconds(m_WaitForHealh);

    for (GameObject* vinyl : {m_VinylBlue.get(), m_VinylOrange.get()}) {
        if (vinyl) vinyl->SetActive(false);
    }
    m_Animator->SetTrigger("End");
    StopCelebrating();
    ShowTherapy(*patient, false);
    FinishTherapy(*patient);
    // Closing ends this spot's routines, so nothing below may wait. The search for the next
    // patient runs on the queue and goes on regardless.
    Close();
    m_TherapyStation->MovePatientToDiagnoze();
}

Pose ArtTherapyTreatment::LandingPlace(const Medicine& medicine) {
    const bool canvas = medicine.m_MedicineType == MedicineType::PaintCanvas;
    return (canvas ? m_PaintCanvasMovePosition : m_PaintSetMovePosition)->worldPose();
}

void ArtTherapyTreatment::OnItemLanded(Medicine& medicine) {
    (medicine.m_MedicineType == MedicineType::PaintCanvas ? m_PaintCanvas : m_PaintSet)->SetActive(true);
    TherapyChairTreatment::OnItemLanded(medicine);
}

// With the default waits the stages appear after 3, 6 and 11 seconds; the patient pays at 11, and
// the next is called at 14. A drawing with fewer than three stages makes at() throw midway.
Routine ArtTherapyTreatment::LastHealhPacient() {
    const Ref<AiPatientController> patient = &this->patient();
    Celebrate();
    if (m_RugPlaneHolder) m_RugPlaneHolder->SetActive(false);
    ShowTherapy(*patient, true);
    m_PaintPallet->SetActive(false);
    const Drawing& drawing = Random::Pick(m_Drawing);
    co_await Seconds(m_PaintingWait);

    m_SpriteRender->gameObject().SetActive(true);
    m_SpriteRender->mesh = drawing.m_Sprites.at(0);
    co_await Seconds(m_PaintingWait);
    m_SpriteRender->mesh = drawing.m_Sprites.at(1);
    co_await Seconds(m_WaitForHealh);

    m_SpriteRender->mesh = drawing.m_Sprites.at(2);
    StopCelebrating();
    m_PaintPallet->SetActive(true);
    m_PaintSet->SetActive(false);
    ShowTherapy(*patient, false);
    FinishTherapy(*patient);
    // Close resets the pad as well, but only after the picture has had its time.
    m_RugPlane->ResetRugPlane();
    co_await Seconds(kShowPictureSeconds);

    m_TherapyStation->MovePatientToDiagnoze();
    tween::Kill(*m_PaintCanvas);
    tween::Scale(*m_PaintCanvas, 0, kPopSeconds).SetEase(Ease::InBack).OnComplete([this] {
        m_PaintCanvas->SetActive(false);
        // Restored once hidden, or the next patient's canvas would appear at scale 0.
        m_PaintCanvas->SetLocalScale(1);
        m_SpriteRender->gameObject().SetActive(false);
    });
    Close();
}

}  // namespace velmora
