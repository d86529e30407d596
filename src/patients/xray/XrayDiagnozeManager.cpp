#include "patients/xray/XrayDiagnozeManager.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PacientSkinChange.h"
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
        SendPatient(Entrance(), spot, ReturnDeseasesType());
        StartRoutine(ActivateDiagnozeLabel());
    }
    co_await WaitingRoom::ActivateClients();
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
    // The arrivals may send someone straight to the X-ray meanwhile; then that one's dispatch calls the next.
    while (!m_PacientDiagnozeZone->IsUsed()) {
        if (m_SpawnedPatientList.empty()) {
            co_await Seconds(kLookAgainSeconds);
            continue;
        }
        const Ref<AiPatientController> next = m_SpawnedPatientList.front().m_AiPatientController;
        RemoveFromList(*next);
        next->MoveOnTo(*m_PacientDiagnozeZone);
        StartRoutine(ActivateDiagnozeLabel());
        // A chair is free again.
        ActivateSpawn();
    }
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
