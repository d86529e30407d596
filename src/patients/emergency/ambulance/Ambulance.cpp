/*
 * Moves one car along its spline frame by frame and has it deliver one patient per trip. At the
 * unloading point Drive calls ActivateSpawnCostumer, which prepares slot, stretcher and patient
 * together and puts the car into SpawnPatient, where Drive does nothing. The animation clip then
 * calls UnParrentMedicalStretcher, which frees the stretcher and lets the car drive on.
 * SetActiveAmbulance makes the car ready for the next trip.
 */
#include "patients/emergency/ambulance/Ambulance.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/spline/SplineFollower.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PatientPools.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "patients/prescriptions/MedicineManager.h"

namespace velmora {
namespace {

constexpr float kLongCheckRadius = 5;

}  // namespace

void Ambulance::OnCreate() {
    m_DiagnozeZoneManager = FindObject<DiagnozeZoneManager>();
    m_Animator->Bind("UnParrentMedicalStretcher", *this, &Ambulance::UnParrentMedicalStretcher);
}

void Ambulance::SetActiveAmbulance() {
    m_IsAmbulanceFree = m_IsPacientSpawned = false;
    m_AmbulanceStateController = AmbulanceStateController::Drive;
    // Put back to the start before the car is shown, so it does not appear where its last trip
    // ended.
    m_SplineFollower->SetPercent(0);
    gameObject().SetActive(true);
}

void Ambulance::DiActivateAmbulance() {
    gameObject().SetActive(false);
    m_IsAmbulanceFree = true;
}

void Ambulance::Drive() {
    if (!gameObject().activeInHierarchy() || m_AmbulanceStateController != AmbulanceStateController::Drive) return;
    if (IsBlocked()) return;
    // With the point at 0.5, a car at 0.49 moves on, while one at 0.5 asks for a slot instead.
    // After the delivery the first test lets it pass.
    if (m_IsPacientSpawned || m_SplineFollower->percent() < m_PatientSpawnPosition) {
        m_SplineFollower->Move(Time::delta() * m_MovingSpeed);
    } else {
        ActivateSpawnCostumer();
    }
}

bool Ambulance::IsBlocked() const {
    // With a share of 0.8 and a radius of 1, the car checks 1 unit around the point up to there,
    // and 5 units from 0.8 on.
    const bool far = m_SplineFollower->percent() >= m_AmbulanceBiggerDistanceCheckPosition;
    const float radius = far ? kLongCheckRadius : m_CheckAmbulanceRadius;
    // Leaves out colliders on the car's own object only; one on a child object in these layers
    // would block the car.
    return std::ranges::any_of(Physics::OverlapSphere(m_PositionCheckAmbulance->position(), radius, m_WhoCheck),
                               [this](const Collider* other) { return &other->gameObject() != &gameObject(); });
}

void Ambulance::ActivateSpawnCostumer() {
    // The very first patient lies on an orange stretcher, and so needs an orange slot.
    int& firstPatient = GameManager::Instance()->m_SpawnFirstPatient;
    std::optional<MedicalStretcherType> wanted;
    if (firstPatient != GameManager::kNoIntroduction) wanted = MedicalStretcherType::Orange;
    DiagnozeEmptyArea* slot = m_DiagnozeZoneManager->ReturnActivateEmptyDiagnozeZoneForAmbulance(wanted);
    // Nothing has been changed so far, so the car just stays where it is and asks again on its
    // next free frame. The first patient's mark also survives the wait.
    if (!slot) return;
    slot->SetZoneState(false);
    firstPatient = GameManager::kNoIntroduction;

    // The slot decides the kind, and the kind decides both the stretcher and the list of diseases,
    // so all three match.
    const MedicalStretcherType kind = slot->m_MedicalStretcherType;
    AiPatientActivitie& stretcher = Ref(FindObject<AiMedicalStretcherSpawner>())->SpawnMedicalStretcher(kind);
    stretcher.transform().PlaceAt(*m_MedicalStretcherSpawnPosition);
    // Parented to the car, so that the stretcher follows the unloading animation.
    stretcher.transform().SetParent(*m_MedicalStretcherSpawnPosition);
    stretcher.gameObject().SetActive(true);
    unloading_ = stretcher.GetComponent<MedicalStretcherController>();

    const MedicineType need =
        MedicineManager::Instance()->ReturnRandomDiagnozeAreaDesease(ReturnNeededMedicineList(kind), kind);
    AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    patient.OnDeseaseActivateCharacter(need, DeseasesType::Hard);
    stretcher.EnvironmentUsingStarts(patient);
    patient.SetInterenctiveEmergencyPatient(stretcher, false);

    // Apart from a fresh SetActiveAmbulance, the clip's callback is the one way out of this state;
    // a clip without it leaves the car standing.
    m_AmbulanceStateController = AmbulanceStateController::SpawnPatient;
    m_IsPacientSpawned = true;
    m_Animator->SetTrigger("SpawnPatient");
}

void Ambulance::UnParrentMedicalStretcher() {
    m_AmbulanceStateController = AmbulanceStateController::Drive;
    // Done before the test below, so the siren also starts on a stretcher that was taken early.
    unloading_->ActivateEmergencySiren();
    // Whoever has taken it already has also detached it, and may have parked it.
    if (!unloading_->transform().IsChildOf(transform())) return;
    // Has to happen before the car moves again, or the stretcher would ride along.
    unloading_->transform().SetParent(nullptr);
    unloading_->ActivatePickUpPosition();
}

const std::vector<MedicineType>& Ambulance::ReturnNeededMedicineList(MedicalStretcherType kind) const {
    // Orange and ChildBirth both use the pink list.
    return kind == MedicalStretcherType::Purple ? m_PurpleMedicineTypes : m_PinkMedicineTypes;
}

}  // namespace velmora
