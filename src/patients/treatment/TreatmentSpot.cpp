/*
 * Takes a treatment spot from opening to its last item. Opening clears the previous patient's
 * state; each item then flies in, lands and triggers a check of the prescription. The landing and
 * an optional animation event lead to the same check, which starts the subclass's final routine
 * once. That routine uses the payment, effect and closing steps here.
 */
#include "patients/treatment/TreatmentSpot.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/ItemFlight.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/treatment/BedAnimationEvents.h"
#include "patients/treatment/LifeMonitor.h"
#include "presentation/audio/Sounds.h"
#include "presentation/widgets/RugPlane.h"
#include "production/items/Medicine.h"

namespace velmora {

void TreatmentSpot::OnEnable() {
    if (!m_MedicineMoveBedAnimationEvent) return;
    Listen(m_MedicineMoveBedAnimationEvent->m_ActivatePacientMedicineGive, &TreatmentSpot::ResetMedicineGived);
}

void TreatmentSpot::ActivatePacientTreatment() {
    // Cleared here and not on closing, so the spot still reports its last patient as healthy until
    // the next one.
    m_IsPacientHealty = m_IsNurseComing = m_IsGivingMedicine = false;
    gameObject().SetActive(true);
    for (const MedicineAnimationList& shown : m_MedicineAnimationList) shown.m_MedicineObject->SetActive(false);
    if (m_RugPlaneHolder) m_RugPlaneHolder->SetActive(true);
    if (m_LifeMonitor) m_LifeMonitor->ActivateMonitor();
    OnOpened();
}

bool TreatmentSpot::IsObjectActivate() const {
    return gameObject().activeInHierarchy();
}

AiPatientController& TreatmentSpot::patient() const {
    return *Ref(m_AiPatientActivitie->occupant());
}

PacientTreatmentRecept* TreatmentSpot::ReturnPacientRecept() const {
    // Unlike patient(), this allows for an empty spot and answers null.
    const AiPatientController* occupant = m_AiPatientActivitie->occupant();
    return occupant ? &occupant->m_PacientRecept->ReturnPacientRecept() : nullptr;
}

void TreatmentSpot::IncreaseMedineGivedCount(MedicineType type) {
    patient().m_PacientRecept->IncreaseMedineGivedCount(type);
}

void TreatmentSpot::ActivateRugPlane() {
    m_RugPlane->ActivateRugPlane();
}

void TreatmentSpot::DiActivateRugPlane() {
    m_RugPlane->DiActivateRugPlane();
}

Tween TreatmentSpot::GiveMedicineToPacient(Medicine& medicine) {
    m_IsGivingMedicine = true;
    // The item must be counted by the time it lands, since the check after landing looks at the
    // count. The medicine is held by reference and has to outlive its flight.
    return FlyItem(medicine, LandingPlace(medicine)).OnComplete([this, &medicine] {
        OnItemLanded(medicine);
        ResetMedicineGived();
    });
}

Pose TreatmentSpot::LandingPlace(const Medicine&) {
    return m_MedicineMovingPosition->worldPose();
}

void TreatmentSpot::OnItemLanded(Medicine& medicine) {
    medicine.OnMedicineReturnToPool();
}

void TreatmentSpot::ResetMedicineGived() {
    if (m_ParticalSystemHealh) m_ParticalSystemHealh->Play();
    m_IsGivingMedicine = false;
    HealhPacientActivate();
}

void TreatmentSpot::HealhPacientActivate() {
    // A landing and a clip event can both arrive after the last item. Without this return the
    // second would start the final routine and its payment again, or throw once the patient has
    // left.
    if (m_IsPacientHealty) return;
    PacientRecept& recept = *patient().m_PacientRecept;
    recept.UpdateReceptText();
    // With two of three items given, the card is refreshed and the spot stays open.
    if (!recept.IsAllMedicineGived()) return;

    m_IsPacientHealty = true;
    DiActivateRugPlane();
    m_ActivateObjects.Raise();
    recept.DisableLabel();
    StartRoutine(LastHealhPacient());
}

void TreatmentSpot::Celebrate() {
    The::Sounds().healPatient.Play3D(transform().position());
    if (m_ParticalSystemLastHealh) m_ParticalSystemLastHealh->Play();
}

void TreatmentSpot::StopCelebrating() {
    if (m_ParticalSystemLastHealh) m_ParticalSystemLastHealh->Stop();
    m_AiPatientActivitie->ShowHardCaseEffect(false);
}

void TreatmentSpot::Pay(int cost, Transform* from) {
    if (m_CostumerTips) m_CostumerTips->ClientPay(1, cost, from);
}

// The event is static, so its listeners hear of heals at all spots, except those marked as not
// counting.
void TreatmentSpot::ReportHealed() const {
    if (!m_NotEmergencyPatient) m_PatientHealed.Raise();
}

Routine TreatmentSpot::PaidHeal(Ref<AiPatientController> healed, float seconds, bool reported) {
    Celebrate();
    // Payment and report come before the wait, so they are done even if the spot is switched off
    // during the effect.
    Pay(healed->m_PacientRecept->ReturnCost(), &transform());
    if (reported) ReportHealed();
    co_await Seconds(seconds);
    StopCelebrating();
}

void TreatmentSpot::Close() {
    m_RugPlane->ResetRugPlane();
    if (m_RugPlaneHolder) m_RugPlaneHolder->SetActive(false);
    if (m_LifeMonitor) m_LifeMonitor->DiActivateMonitor();
    // Has to be the last step, as it ends the spot's routines, often including the caller.
    gameObject().SetActive(false);
}

}  // namespace velmora
