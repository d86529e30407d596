/*
 * Runs the doctor's desk as a station and a waiting room in one. One patient at a time settles at
 * the desk, MarkReady opens it to service, and OnServiceComplete sets the prescription and passes
 * the patient on to a chair, a ward bed or the couch. Each of these ways then starts
 * MoveIntoDiagnoze, which fetches the next visitor without a diagnosis. The list of spawned
 * patients ties the two roles together, as the desk marks and removes the entries that the
 * arrivals need room for.
 */
#include "patients/stations/DoctorDiagnozeManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/stations/NeedLabels.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/PacientTreatment.h"
#include "presentation/labels/Label.h"

namespace velmora {
namespace {

/// The first patient comes with this many purchases; until the next, a visit holds its place until it is healed.
constexpr int kOpeningPurchases = 5;
constexpr float kHardShare = 0.9f;
constexpr float kAtDeskRadius = 0.3f;
constexpr float kSitDownSeconds = 1;
constexpr float kLookForPatientSeconds = 1;
constexpr float kLookForBedSeconds = 0.2f;
constexpr float kLookForOpeningSeconds = 0.01f;

int Purchases() {
    return GameManager::Instance()->m_HowMuchObjectUnlocked;
}

/// How many hard cases may be on their way to a bed.
int HardQuota() {
    // Up to 10 purchases give 0, 11 to 17 give 1, 18 to 43 give 2, and from 44 on it is 1 again.
    const int purchases = Purchases();
    if (purchases <= 10) return 0;
    return purchases >= 18 && purchases <= 43 ? 2 : 1;
}

}  // namespace

void DoctorDiagnozeManager::OnEnable() {
    for (const Ref<PacientTreatment>& chair : m_PacientTreamentList) {
        Listen(chair->m_HealthyPacient, &DoctorDiagnozeManager::ActivateSpawnAfterHealhyPacient);
    }
}

Routine DoctorDiagnozeManager::ActivateClients() {
    // This must be read before the wait, because once the loop below ends the count has reached 5
    // either way. A floor that has just opened has its first patient start from the desk's own
    // starting point instead of the entrance.
    const bool justOpened = Purchases() < kOpeningPurchases;
    const Ref<MedicineManager> medicines = MedicineManager::Instance();
    // After a restart the diseases come back only with the replay of the steps.
    while (Purchases() < kOpeningPurchases || medicines->m_SimpleDiseasies.empty()) {
        co_await Seconds(kLookForOpeningSeconds);
    }

    AiPatientActivitie& desk = *m_PacientDiagnozeZone;
    // A run that finds patients in the list, or the desk taken, goes straight on to the ordinary
    // arrivals.
    if (m_SpawnedPatientList.empty() && !desk.IsUsed()) {
        const Transform& from = justOpened ? *desk.m_StartInteractivePosition : Entrance();
        m_SpawnedPatientList.push_back({SendPatient(from, desk, {medicines->ReturnSimpleDeasease()})});
        StartRoutine(ActivateDiagnozeLabel());
    }
    co_await WaitingRoom::ActivateClients();
}

std::size_t DoctorDiagnozeManager::ReturnSpawnPatientCount() const {
    const int purchases = Purchases();
    // Five purchases allow 2 patients, six or seven allow 3, and from eight on there may be as
    // many as there are waiting places.
    return purchases < 6 ? 2 : purchases < 8 ? 3 : m_WaitingPositions.size();
}

PatientType DoctorDiagnozeManager::ReturnDeseasesType() {
    const MedicineType need = MedicineManager::Instance()->ReturnSimpleDeasease();
    // Only a need for Syrup can become a hard case. The random draw comes last, so it is made only
    // when the other two tests have passed.
    const bool hard =
        need == MedicineType::Syrup && m_HowMuchSpawnedHardPatient != HardQuota() && Random::Value() <= kHardShare;
    // The count goes down again in MovePacientIntoBad, once the patient has a bed or the couch.
    if (hard) ++m_HowMuchSpawnedHardPatient;
    return {need, hard ? DeseasesType::Hard : DeseasesType::Simple};
}

// Callers must know that the desk is occupied; there is no answer for an empty one.
AiPatientController& DoctorDiagnozeManager::deskPatient() const {
    return *Ref(m_PacientDiagnozeZone->occupant());
}

Routine DoctorDiagnozeManager::ActivateDiagnozeLabel() {
    co_await deskPatient().Settles(kAtDeskRadius, kSitDownSeconds);
    MarkReady();
}

Routine DoctorDiagnozeManager::MoveIntoDiagnoze() {
    // The arrivals may send someone straight to the desk meanwhile.
    while (!m_PacientDiagnozeZone->IsUsed()) {
        // Diagnosed visitors may still be in the list, so the next one is the first without a
        // diagnosis.
        const auto next = std::ranges::find(m_SpawnedPatientList, false, &PacientList::m_HaveDiagnoze);
        if (next == m_SpawnedPatientList.end()) {
            co_await Seconds(kLookForPatientSeconds);
            continue;
        }
        next->m_AiPatientController->MoveOnTo(*m_PacientDiagnozeZone);
        StartRoutine(ActivateDiagnozeLabel());
    }
}

void DoctorDiagnozeManager::EnableCostumerServiceTimerImage() {
    if (IsPacientReadyForDiagnoze()) ShowLabel();
}

void DoctorDiagnozeManager::DisableCostumerServiceTimerImage() {
    // The request for a ward bed is shown on this same label, so it has to stay up while a hard
    // case waits, even after the player has left the pad.
    if (!m_WaitingForFreeBad) HideLabel();
}

bool DoctorDiagnozeManager::CanServe() {
    // Only one who has sat down is served.
    if (!deskPatient().IsTargetNull()) return false;
    // A hard case needs no chair here, as MovePacientIntoBad does its own waiting.
    if (deskPatient().ReturnDeseasesType() == DeseasesType::Hard) return true;
    // Without a free chair the service stalls, its elapsed time kept, and the label asking for a
    // chair replaces the service label. OnServiceComplete relies on this test: it runs in the same
    // step and dereferences the first free chair.
    if (!FirstFreeSpot(m_WaitingMedicinePositions)) {
        HideLabel();
        m_NeedChairLabel->LabelActivation(*m_LabelAIPosition);
        return false;
    }
    m_NeedChairLabel->DisableLabel();
    ShowLabel();
    return true;
}

void DoctorDiagnozeManager::OnServiceComplete() {
    m_FirstClient = true;
    AiPatientController& patient = deskPatient();
    patient.SetRecept(m_Recep->ReturnRecept(patient.ReturnDeseasesType()));

    const bool hard = patient.ReturnDeseasesType() == DeseasesType::Hard;
    for (PacientList& visit : m_SpawnedPatientList) {
        if (visit.m_AiPatientController.get() == &patient) visit.m_HaveDiagnoze = true;
    }
    // At 5 purchases a simple case stays in the list, its mark making MoveIntoDiagnoze pass it
    // over, until a treatment chair reports it healthy. Hard cases, and all cases from 6 purchases
    // on, leave the list at once.
    if (hard || Purchases() > kOpeningPurchases) RemoveFromList(patient);

    if (hard) {
        StartRoutine(MovePacientIntoBad(patient));
    } else {
        SendToTreatment(patient, *FirstFreeSpot(m_WaitingMedicinePositions));
    }
    ActivateSpawn();
}

Routine DoctorDiagnozeManager::MovePacientIntoBad(Ref<AiPatientController> patient) {
    const Ref<PatientBedManager> ward = FindObject<PatientBedManager>();
    const Ref<DiagnozeRoomLabel> needBed = GetReturnLabel()->GetComponent<DiagnozeRoomLabel>();
    EmptyBed* bed = nullptr;
    // Each pass looks for a ward bed first, so a bed wins over the couch, and leaving the loop
    // without one means that the couch is free. The patient keeps the desk meanwhile, so nobody
    // else is called to it.
    while (!(bed = ward->ReturnEmptyBedDiagnoze()) && m_WithHardDeseasesPacientZone->IsUsed()) {
        if (!std::exchange(m_WaitingForFreeBad, true)) needBed->LabelActivation(labelPoint());
        co_await Seconds(kLookForBedSeconds);
    }
    if (std::exchange(m_WaitingForFreeBad, false)) needBed->DisableLabel();
    --m_HowMuchSpawnedHardPatient;

    if (!bed) {
        SendToTreatment(*patient, *m_WithHardDeseasesPacientZone);
        co_return;
    }
    // The bed's own clip starts the treatment once the patient lies in it.
    bed->gameObject().SetActive(false);
    patient->MoveOnTo(*bed->m_AiPatientActivitie);
    StartRoutine(MoveIntoDiagnoze());
}

void DoctorDiagnozeManager::SendToTreatment(AiPatientController& patient, AiPatientActivitie& spot) {
    // The patient moves on first, because MoveIntoDiagnoze ends at its first test while the desk
    // is in use.
    patient.MoveOnTo(spot);
    StartRoutine(ActivateRecept::OnceSeated(patient));
    StartRoutine(MoveIntoDiagnoze());
}

void DoctorDiagnozeManager::ActivateSpawnAfterHealhyPacient(AiPatientController& patient) {
    RemoveFromList(patient);
    ActivateSpawn();
}

}  // namespace velmora
