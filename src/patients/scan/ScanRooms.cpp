#include "patients/scan/ScanRooms.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/CleaningBed.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"

namespace velmora {
namespace {

constexpr float kInstantHealAbove = 0.9f;
constexpr float kLookForBedSeconds = 1;

}  // namespace

UltraSoundDiagnoze::UltraSoundDiagnoze()
    : BedStation({.settleSeconds = 2.7f, .firstRequestSeconds = 0.25f, .workingBool = "StartWorking"}) {}

void UltraSoundDiagnoze::OnServiceComplete() {
    DisableObject();
    AiPatientController& patient = *Ref(occupant());
    if (Random::Value() > kInstantHealAbove) {
        HealAtOnce(patient, false);
    } else {
        StartRoutine(FindFreeChair(patient));
    }
}

BrainScanTherapy::BrainScanTherapy()
    : BedStation({.settleSeconds = 2, .workingBool = "StartLoop", .labelAlways = true}) {
    // The scanner runs on until its patient has a ward bed to go to.
    KeepWorkingAfterService();
}

void BrainScanTherapy::OnServiceComplete() {
    DisableObject();
    // The scanner keeps its patient in, waiting with it for a ward bed.
    if (m_Animator) {
        m_Animator->ResetTrigger("EndActivitie");
        m_Animator->SetTrigger("WaitForFreeBed");
    }
    AiPatientController& patient = *Ref(occupant());
    patient.SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
    if (m_ClientPay) m_ClientPay->ClientPay(1, patient.m_PacientRecept->ReturnCost());
    StartRoutine(FindFreeBed(patient));
}

AiPatientActivitie* BrainScanTherapy::ReturnFreeBed(AiPatientController& patient) const {
    for (std::size_t index = 0; index < m_PatientBedList.size(); ++index) {
        AiPatientActivitie* bed = m_PatientBedList[index];
        const CleaningBed* mess = index < m_CleanbedList.size() ? m_CleanbedList[index].get() : nullptr;
        if (bed->IsUsed() || !bed->gameObject().activeInHierarchy()) continue;
        if (mess && mess->gameObject().activeSelf()) continue;
        // A ward bed that a stretcher can also be brought to is taken off the ward's count of free beds.
        const Ref<EmptyBed> free = mess ? mess->m_EmptyBed : nullptr;
        if (free && (free->IsAiComing() || !free->IsVacant())) continue;
        if (free) {
            free->gameObject().SetActive(false);
            if (auto* ward = FindObject<PatientBedManager>()) ward->IsEmptyBadOperation();
        }
        bed->EnvironmentUsingStarts(patient);
        return bed;
    }
    return nullptr;
}

Routine BrainScanTherapy::FindFreeBed(Ref<AiPatientController> patient) {
    Ref<AiPatientActivitie> bed;
    co_await WaitForPlace([&] { return ReturnFreeBed(*patient); }, MedicineType::Prescription, kLookForBedSeconds, bed);
    // The ward bed's own clips start its treatment once the patient lies in it.
    if (m_Animator) m_Animator->SetTrigger("EndActivitie");
    SendOn(*patient, *bed);
}

}  // namespace velmora
