#include "patients/xray/XrayDiagnozeManager.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PacientSkinChange.h"
#include "patients/agent/PatientPools.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/ActivateRecept.h"
#include "patients/treatment/PacientTreatment.h"

namespace velmora {
namespace {

constexpr float kAtSpotRadius = 0.3f;
constexpr float kSitDownSeconds = 1;
/// The device runs this long; its clip shows the skeleton meanwhile.
constexpr float kDeviceSeconds = 3;
/// The patient stays on the spot this long after the picture, and looks for a medicine chair this often.
constexpr float kAfterPictureSeconds = 4;
constexpr float kLookAgainSeconds = 1;
constexpr float kPainPoseDelay = 0.35f;
constexpr std::string_view kWorking = "StartWorking";
constexpr float kSkeletonShrinkSeconds = 0.5f;
/// A newcomer stands at the door this long before it walks in.
constexpr float kAtDoorSeconds = 0.1f;
/// The squared distance from the door past which a newcomer counts as moved.
constexpr float kOffTheDoor = 1e-10f;

}  // namespace

void XrayDiagnozeManager::OnEnable() {
    for (const Ref<PacientTreatment>& chair : m_PacientTreamentList) {
        Listen(chair->m_HealthyPacient, &XrayDiagnozeManager::ActivateSpawnAfterHealhyPacient);
    }
}

Routine XrayDiagnozeManager::ActivateClients() {
    // With nobody waiting, a newcomer goes straight to the X-ray, but only to one that is free: the last waiter
    // may just have been called there.
    AiPatientActivitie& spot = *m_PacientDiagnozeZone;
    if (m_SpawnedPatientList.empty() && !spot.IsUsed()) {
        Ref<AiPatientController> patient;
        co_await ComeIn(spot, patient);
        StartRoutine(ActivateDiagnozeLabel());
    }
    const std::size_t capacity = ReturnSpawnPatientCount();
    while (m_SpawnedPatientList.size() < capacity) {
        co_await RealSeconds(m_ClientSpawnTime);
        AiPatientActivitie* chair = FirstFreeSpot(m_WaitingPositions);
        if (!chair) continue;
        Ref<AiPatientController> patient;
        co_await ComeIn(*chair, patient);
        m_SpawnedPatientList.push_back({patient});
    }
}

Routine XrayDiagnozeManager::ComeIn(Ref<AiPatientActivitie> spot, Ref<AiPatientController>& patient) {
    const Ref<Transform> door = Entrance();
    patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    patient->OnActivateObject(*door, Exit());
    const PatientType disease = ReturnDeseasesType();
    patient->OnDeseaseActivateCharacter(disease.m_MedicineType, disease.m_DeseasesType);
    spot->EnvironmentUsingStarts(*patient);
    co_await Seconds(kAtDoorSeconds);
    // One who has been pushed off the door meanwhile is put back on it.
    const Vec3 moved = patient->transform().position() - door->position();
    if (glm::dot(moved, moved) >= kOffTheDoor) {
        patient->gameObject().SetActive(false);
        patient->transform().PlaceAt(*door);
        patient->gameObject().SetActive(true);
    }
    patient->SetInteractiveObject(*spot, true);
}

PatientType XrayDiagnozeManager::ReturnDeseasesType() {
    std::vector<PatientType> shuffled = m_DeseasesTypes;
    Random::Shuffle(shuffled);
    const MedicineManager& medicines = *MedicineManager::Instance();
    const auto unlocked = std::ranges::find_if(
        shuffled, [&](const PatientType& disease) { return medicines.IsMedicine(disease.m_MedicineType); });
    return {unlocked == shuffled.end() ? MedicineType::Ointment : unlocked->m_MedicineType};
}

Routine XrayDiagnozeManager::ActivateDiagnozeLabel() {
    co_await Ref(current())->Settles(kAtSpotRadius, kSitDownSeconds);
    MarkReady();
}

void XrayDiagnozeManager::EnableCostumerServiceTimerImage() {
    if (IsPacientReadyForDiagnoze()) ShowLabel();
}

bool XrayDiagnozeManager::CanServe() {
    // Only one who has sat down is served.
    return current() && current()->IsTargetNull();
}

void XrayDiagnozeManager::OnServiceComplete() {
    m_XrayAnimator->SetBool(kWorking, true);
    After(kDeviceSeconds, [this] { m_XrayAnimator->SetBool(kWorking, false); });
    StartRoutine(CheckFreeBad(current()));
}

Routine XrayDiagnozeManager::CheckFreeBad(Ref<AiPatientController> patient) {
    co_await Seconds(kAfterPictureSeconds);
    AiPatientActivitie* chair = nullptr;
    while (!(chair = FirstFreeSpot(m_WaitingMedicinePositions))) co_await Seconds(kLookAgainSeconds);

    const AnimationSet& pain =
        patient->ReturnMedicineType() == MedicineType::Ointment ? m_XrayHandPainOverride : m_XrayLegPainOverride;
    After(kPainPoseDelay, [patient, pain] {
        if (patient) patient->m_Animator->SetOverrides(pain);
    });
    patient->SetRecept(m_Recep->ReturnRecept(patient->ReturnDeseasesType()));
    patient->MoveOnTo(*chair);
    StartRoutine(MoveIntoDiagnoze());
    StartRoutine(ActivateRecept::OnceSeated(patient));
    ActivateSpawn();
}

Routine XrayDiagnozeManager::MoveIntoDiagnoze() {
    AiPatientActivitie& spot = *m_PacientDiagnozeZone;
    while (spot.IsUsed()) co_await Seconds(kLookAgainSeconds);
    // The arrivals may send someone straight to the X-ray meanwhile; then that one's dispatch calls the next.
    while (!spot.IsUsed()) {
        if (m_SpawnedPatientList.empty()) {
            co_await Seconds(kLookAgainSeconds);
            continue;
        }
        const Ref<AiPatientController> next = m_SpawnedPatientList.front().m_AiPatientController;
        RemoveFromList(*next);
        next->MoveOnTo(spot);
        StartRoutine(ActivateDiagnozeLabel());
        // A chair is free again.
        ActivateSpawn();
    }
}

Transform& XrayDiagnozeManager::Exit() const {
    return ElevatorOutInPositions::Instance()->ReturnInMovePosition();
}

void XrayDiagnozeManager::ActivateSpawnAfterHealhyPacient(AiPatientController&) {
    ActivateSpawn();
}

void XrayDeviceAnimationEvents::EnableSkeleton() {
    if (AiPatientController* patient = m_AiPatientActivitie->occupant()) {
        patient->m_PacientSkinChange->ShowBody(false);
    }
    m_Skeleton->SetActive(true);
    tween::Kill(*m_EnterRoom);
    m_EnterRoom->SetLocalScale(1);
    if (m_SkeletonAnimator) m_SkeletonAnimator->SetTrigger("Activate");
}

void XrayDeviceAnimationEvents::DisableSkeleton() {
    if (AiPatientController* patient = m_AiPatientActivitie->occupant()) {
        patient->m_PacientSkinChange->ShowBody(true);
        patient->m_PacientSkinChange->ActivateAfterDiagnozeObjects();
    }
    tween::Kill(*m_EnterRoom);
    tween::Scale(*m_EnterRoom, 0, kSkeletonShrinkSeconds);
    m_Skeleton->SetActive(false);
}

}  // namespace velmora
