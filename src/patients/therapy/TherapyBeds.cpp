/*
 * Decides where a patient goes once its therapy station has served it. The medicine type sends it
 * to the art or the music queue, and any other type is left to the kind of station: one heals at
 * once or looks for a chair, the other looks for a sleep bed. These searches are routines that
 * wait for a place and then send the patient on.
 */
#include "patients/therapy/TherapyBeds.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/beds/CleaningBed.h"
#include "patients/prescriptions/Recept.h"
#include "patients/therapy/TherapyQueue.h"
#include "patients/treatment/ActivateRecept.h"

namespace velmora {
namespace {

constexpr float kInstantHealAbove = 0.7f;
constexpr float kLookAgainSeconds = 0.5f;
/// A sleep-room patient lies down this long before the pills are wanted.
constexpr float kSleepBedSettleSeconds = 4;

}  // namespace

void TherapyBedStation::OnServiceComplete() {
    // The searches started below run on this station after it is hidden, so its object has to stay
    // on; a station that switches off when hidden would cut them short.
    DisableObject();
    AiPatientController& patient = *Ref(occupant());
    switch (patient.ReturnMedicineType()) {
        case MedicineType::PaintSet:
            StartRoutine(FindFreeWaitingTherapyChair(patient, m_ArtTherapyManager.get()));
            break;
        case MedicineType::VinylBlue:
            StartRoutine(FindFreeWaitingTherapyChair(patient, m_MusicTherapyManager.get()));
            break;
        default:
            TreatHere(patient);
    }
}

// Patient and queue are passed as handles, because the search can run on long after the service
// has ended.
Routine TherapyBedStation::FindFreeWaitingTherapyChair(Ref<AiPatientController> patient, Ref<TherapyQueue> queue) {
    Ref<AiPatientActivitie> chair;
    co_await WaitForPlace([&] { return queue->ReturnChairFreeAcitivieWaiting(*patient); },
                          patient->ReturnMedicineType(), kLookAgainSeconds, chair);
    SendOn(*patient, *chair);
}

TherapyDiagnoze::TherapyDiagnoze()
    : TherapyBedStation({.settleSeconds = 2.7f, .firstRequestSeconds = 0.25f, .workingBool = "SpetcialLoop"}) {}

void TherapyDiagnoze::TreatHere(AiPatientController& patient) {
    // A draw of 0.71 heals the patient on the spot; one of exactly 0.7 or less sends it to look
    // for a chair.
    if (Random::Value() > kInstantHealAbove) {
        HealAtOnce(patient, true);
    } else {
        StartRoutine(FindFreeChair(patient));
    }
}

SleepingTherapy::SleepingTherapy()
    : TherapyBedStation({.settleSeconds = 4, .workingBool = "SpetcialLoop", .labelAlways = true}) {}

void SleepingTherapy::TreatHere(AiPatientController& patient) {
    StartRoutine(FindFreeBed(patient));
}

AiPatientActivitie* SleepingTherapy::ReturnBedFreeAcitivieWaitingMedicine(AiPatientController& patient) const {
    for (std::size_t index = 0; index < m_WaitingMedicinePositions.size(); ++index) {
        AiPatientActivitie* bed = m_WaitingMedicinePositions[index];
        // Beds and cleaning areas are paired by index. With three beds and two areas, the third
        // bed has none and is never held back as dirty.
        const CleaningBed* mess = index < m_CleaningBeds.size() ? m_CleaningBeds[index].get() : nullptr;
        // An active cleaning area means that the bed is still dirty, even if nobody is using it.
        if (mess && mess->gameObject().activeSelf()) continue;
        if (!bed->gameObject().activeInHierarchy() || bed->IsUsed()) continue;
        // The bed is claimed in the same step that finds it, so two patients searching at once
        // cannot be given the same one. A call that returns a bed therefore commits the patient to
        // it.
        bed->EnvironmentUsingStarts(patient);
        return bed;
    }
    return nullptr;
}

Routine SleepingTherapy::FindFreeBed(Ref<AiPatientController> patient) {
    // This recept is the simple one whatever the patient's own severity, and it is set before the
    // search, so the patient has it while still waiting.
    patient->SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
    Ref<AiPatientActivitie> bed;
    co_await WaitForPlace([&] { return ReturnBedFreeAcitivieWaitingMedicine(*patient); }, MedicineType::SleepingPill,
                          kLookAgainSeconds, bed);
    SendOn(*patient, *bed);
    // Awaited only after the patient has been sent on, since it concerns the patient once seated
    // at the new bed.
    co_await ActivateRecept::OnceSeated(patient, kSleepBedSettleSeconds);
}

}  // namespace velmora
