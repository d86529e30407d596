/*
 * Moves patients through two stages, plaster bed and training position. Newcomers go to a free bed
 * or a chair, and a routine that looks again every second moves those waiting into beds as they
 * come free. Each bed's treatment raises an event when the plaster is off; that starts a routine
 * which waits for a training position, moves the patient there and opens its stations. Every
 * patient is followed by its own routines, so several can be at different stages at once.
 */
#include "patients/rehab/GypsumRebilitationManager.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/rehab/RebilitationStations.h"
#include "patients/rehab/RebilitationTreatment.h"
#include "patients/treatment/ActivateRecept.h"

namespace velmora {
namespace {

constexpr float kHardShare = 0.5f;
constexpr float kAtSpotRadius = 0.5f;
constexpr float kLieDownSeconds = 1;
constexpr float kPlasterCardSeconds = 3;
constexpr float kLookAgainSeconds = 1;

// A missing spot counts as taken, and so does one whose object is inactive.
bool Free(const AiPatientActivitie* spot) {
    return spot && spot->gameObject().activeInHierarchy() && !spot->IsUsed();
}

}  // namespace

void GypsumRebilitationManager::OnEnable() {
    for (const Ref<RebilitationTreatment>& spot : m_RebilitationTreatment) {
        Listen(spot->m_HealthyPacient, &GypsumRebilitationManager::ActivateSpawnAfterHealhyPacient);
    }
}

void GypsumRebilitationManager::OnFirstFrame() {
    ActivateSpawn();
    StartRoutine(MoveIntoDiagnoze());
}

Transform& GypsumRebilitationManager::Entrance() const {
    return ElevatorOutInPositions::Instance()->ReturnOutMovePosition();
}

Transform& GypsumRebilitationManager::Exit() const {
    return ElevatorOutInPositions::Instance()->ReturnInMovePosition();
}

PatientType GypsumRebilitationManager::ReturnDeseasesType() {
    // A copy is shuffled, so the configured list keeps its order.
    std::vector<PatientType> shuffled = m_DeseasesTypes;
    Random::Shuffle(shuffled);
    const MedicineManager& medicines = *MedicineManager::Instance();
    const auto unlocked = std::ranges::find_if(
        shuffled, [&](const PatientType& disease) { return medicines.IsMedicine(disease.m_MedicineType); });
    // A value of 0.7 gives a hard case and 0.3 a simple one; severity does not depend on the
    // medicine found.
    const DeseasesType severity = Random::Value() >= kHardShare ? DeseasesType::Hard : DeseasesType::Simple;
    return {unlocked == shuffled.end() ? MedicineType::Scissors : unlocked->m_MedicineType, severity};
}

Routine GypsumRebilitationManager::ActivateClients() {
    // While nobody waits, newcomers go straight into the free beds; the beds' own routine fills them from the chairs.
    while (m_SpawnedPatientList.empty()) {
        AiPatientActivitie* bed = ReturnEmptyBed();
        if (!bed) break;
        // SendPatient has already set the patient walking to the bed, hence the true: SeatInBed
        // must not move it again.
        SeatInBed(SendPatient(Entrance(), *bed, ReturnDeseasesType()), *bed, true);
        co_await Seconds(m_ClientSpawnTime);
    }
    // Reached once somebody is waiting or no bed is free; the base routine deals with the
    // remaining arrivals.
    co_await WaitingRoom::ActivateClients();
}

void GypsumRebilitationManager::SeatInBed(AiPatientController& patient, AiPatientActivitie& bed, bool walking) {
    if (!walking) patient.MoveOnTo(bed);
    // The routine reads the bed from the patient, so the move has to come before it starts.
    StartRoutine(ActivateGypsumRemoveSpot(patient));
}

// The card appears about 4 s after the patient reaches the bed: 1 s to lie down, then 3 s more.
// Hard cases change their look between the two waits.
Routine GypsumRebilitationManager::ActivateGypsumRemoveSpot(Ref<AiPatientController> patient) {
    const Ref<AiPatientActivitie> bed = patient->ReturnPacientActivitie();
    co_await patient->Settles(kAtSpotRadius, kLieDownSeconds);
    if (patient->ReturnDeseasesType() == DeseasesType::Hard) {
        patient->m_PacientSkinChange->DiActivateAfterDiagnozeObjects();
    }
    co_await Seconds(kPlasterCardSeconds);
    patient->SetRecept(m_Recep->ReturnRecept(patient->ReturnDeseasesType()));
    patient->PinReceptToSpot();
    // The relay is looked up on the spot's own object, so each bed must carry its ActivateRecept
    // there.
    bed->GetComponent<ActivateRecept>()->ActivatePacientTreatment();
}

Routine GypsumRebilitationManager::MoveIntoDiagnoze() {
    // Every bed that is free, or newly bought, takes the first waiting patient; with nobody waiting, the arrivals
    // bring one straight in.
    for (;;) {
        while (AiPatientActivitie* bed = ReturnEmptyBed()) {
            if (m_SpawnedPatientList.empty()) break;
            // Copied out before the removal, which takes away the list entry it was read from.
            const Ref<AiPatientController> next = m_SpawnedPatientList.front().m_AiPatientController;
            RemoveFromList(*next);
            SeatInBed(*next, *bed, false);
        }
        // A bed still free here means that nobody is waiting, so a newcomer is needed; otherwise
        // arrivals go on until the waiting list is full.
        if (ReturnEmptyBed() || m_SpawnedPatientList.size() < ReturnSpawnPatientCount()) ActivateSpawn();
        co_await Seconds(kLookAgainSeconds);
    }
}

// The result points into m_RebilitationPositions, not into the shuffled list, so it outlives this
// call.
RebilitiationPos* GypsumRebilitationManager::ReturnChairFreeAcitivieWaitingMedicine() {
    std::vector<RebilitiationPos*> shuffled;
    for (RebilitiationPos& position : m_RebilitationPositions) shuffled.push_back(&position);
    Random::Shuffle(shuffled);
    const auto free = std::ranges::find_if(
        shuffled, [](const RebilitiationPos* position) { return Free(position->m_AiPatientActivitie); });
    return free == shuffled.end() ? nullptr : *free;
}

void GypsumRebilitationManager::ActivateSpawnAfterHealhyPacient(AiPatientController& patient) {
    StartRoutine(CheckFreeRebilitationPosition(patient));
}

Routine GypsumRebilitationManager::CheckFreeRebilitationPosition(Ref<AiPatientController> patient) {
    // The plaster is off; it walks as after a diagnosis only once it has got out of bed and to its position.
    patient->m_PacientSkinChange->ChangeSkinAfterDiagnoze();
    RebilitiationPos* position = nullptr;
    while (!(position = ReturnChairFreeAcitivieWaitingMedicine())) co_await Seconds(kLookAgainSeconds);
    patient->MoveOnTo(*position->m_AiPatientActivitie);
    // The position is passed by value, so the routine keeps its own copy of the station references
    // during the walk.
    StartRoutine(ActivateRebilitationSpot(patient, *position));
    ActivateSpawn();
}

Routine GypsumRebilitationManager::ActivateRebilitationSpot(Ref<AiPatientController> patient,
                                                            RebilitiationPos position) {
    const Ref<Transform> place = position.m_AiPatientActivitie->m_StartInteractivePosition.get();
    while (Distance(patient->transform().position(), place->position()) > kAtSpotRadius) co_await NextFrame();
    patient->m_PacientSkinChange->OverrideAnimationsAfterDiagnoze();
    if (position.m_ArmRebilitation) position.m_ArmRebilitation->ActivateArmRebilitation();
    if (position.m_LegRebilitation) position.m_LegRebilitation->ActivateLegRebilitation();
    if (position.m_YogaRebilitation) position.m_YogaRebilitation->ActivateYogaRebilitation();
}

}  // namespace velmora
