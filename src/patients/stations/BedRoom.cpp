/*
 * Serves patients in beds: a bed asks its room for a waiter, opens once that patient has settled,
 * and after the service sends it on or heals it on the spot. Both ways end in
 * MovePatientToDiagnoze, which requests the next waiter and so closes the circle. A patient with
 * nowhere to go keeps the bed while WaitForPlace polls, and the next request waits with it.
 */
#include "patients/stations/BedRoom.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "patients/stations/NeedLabels.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/TreatmentSpot.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelManager.h"

namespace velmora {
namespace {

constexpr float kLookForWaiterSeconds = 1;
constexpr float kLookForChairSeconds = 0.5f;
/// What a patient healed at once pays: this many bills of 1.
constexpr int kInstantHealFee = 10;

}  // namespace

void BedRoomManager::MoveInTherapyRoom(AiPatientActivitie& bed, BedStation& station) {
    // The call may be answered later, when a waiter turns up, so the callback holds the station by
    // Ref.
    CallTo(bed, [station = Ref(station)](AiPatientController& patient) { station->ActivateTherapyZone(patient); });
}

PatientType BrainScanRoomManager::ReturnDeseasesType() {
    return Random::Pick(m_DeseasesTypes);
}

void BedStation::OnCreate() {
    ClockStation::OnCreate();
    // Search uses this label without checking it, so it has to be taken here, before any patient
    // can need a place.
    m_EmptyBed.Take(m_LabelEmtyBedEnum, *m_NeedBedLabelPosition);
}

void BedStation::MovePatientToDiagnoze() {
    m_TherapyRoomManager->MoveInTherapyRoom(*m_PatientActivitie, *this);
}

void BedStation::ActivateLabel() {
    if (traits_.labelAlways || IsPacientReadyForDiagnoze()) ClockStation::ActivateLabel();
}

void BedStation::ShowWorking(bool working) const {
    if (m_Animator) {
        m_Animator->SetBool(traits_.workingBool, working);
        return;
    }
    // The bed may have been left already, by the time the player steps off its pad.
    if (AiPatientController* patient = occupant()) patient->m_Animator->SetBool(traits_.workingBool, working);
}

void BedStation::SendOn(AiPatientController& patient, AiPatientActivitie& next) {
    patient.MoveOnTo(next);
    MovePatientToDiagnoze();
}

// Where a pay point is set, the fee comes to 10 bills of 1, so 10 in all. Discharge comes before
// the new request, so that this patient is sent off before another is called to the bed.
void BedStation::HealAtOnce(AiPatientController& patient, bool countsForEvent) {
    if (m_HealhParticalSystem) m_HealhParticalSystem->Play();
    patient.Discharge();
    if (m_ClientPay) m_ClientPay->ClientPay(1, kInstantHealFee);
    MovePatientToDiagnoze();
    if (countsForEvent) TreatmentSpot::m_PatientHealed.Raise();
}

Routine BedStation::WaitForPlace(std::function<AiPatientActivitie*()> find, MedicineType icon, float seconds,
                                 Ref<AiPatientActivitie>& found) {
    return m_EmptyBed.Search(std::move(find), icon, seconds, found);
}

AiPatientActivitie* BedStation::ReturnChairFreeAcitivieWaitingMedicine(AiPatientController& patient) const {
    AiPatientActivitie* chair = FirstFreeSpot(m_WaitingMedicinePositions);
    // Claiming the chair in the same step that finds it keeps another search from picking it too.
    // When none is free, nothing is claimed and the null makes the search go on.
    if (chair) chair->EnvironmentUsingStarts(patient);
    return chair;
}

Routine BedStation::FindFreeChair(Ref<AiPatientController> patient) {
    patient->SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
    Ref<AiPatientActivitie> chair;
    // The search reads `patient` and writes `chair` in this routine's frame, so it must be awaited
    // here; started on its own, it could outlive both.
    co_await WaitForPlace([&] { return ReturnChairFreeAcitivieWaitingMedicine(*patient); },
                          MedicineType::TherapyMedicine, kLookForChairSeconds, chair);
    SendOn(*patient, *chair);
    co_await ActivateRecept::OnceSeated(patient);
}

}  // namespace velmora
