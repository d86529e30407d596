/*
 * While the player is in a patient's volume, each stay call looks for one carried item that the
 * prescription lacks and hands it over; if none fits, a warning label goes up. Every hand-over
 * starts a delayed check that reports the healed patient. A flag, cleared on entering a treatment
 * volume, keeps that report to one a visit.
 */
#include "production/drop/GiveMedicineToPacientAtBad.h"

#include "patients/prescriptions/PacientTreatmentRecept.h"
#include "patients/treatment/IPatientTreatment.h"
#include "production/items/MedicineHolder.h"
#include "production/player/PlayerHints.h"
#include "production/player/Triggers.h"

namespace velmora {
namespace {

constexpr float kHealCheckDelay = 1.7f;

IPatientTreatment* SpotOf(const Collider& volume) {
    return Tagged<IPatientTreatment>(volume, tags::kPatientTreatment);
}

bool StillNeeds(const PacientTreatmentRecept& prescription, MedicineType kind) {
    // A line with 2 needed and 2 given is full, while one with 2 needed and 1 given takes one
    // more.
    return std::ranges::any_of(prescription.m_Medicine, [kind](const MedicineRequirement& line) {
        return line.m_MedicineType == kind && line.m_MedicineGive < line.m_MedicineNeeded;
    });
}

}  // namespace

void GiveMedicineToPacientAtBad::OnTriggerEnter(Collider& other) {
    if (SpotOf(other)) m_ActivatedCheckHeal = false;
}

void GiveMedicineToPacientAtBad::OnTriggerStay(Collider& other) {
    IPatientTreatment* spot = SpotOf(other);
    if (!spot || spot->IsMedicineGiving() || spot->IsPatientHealthy()) return;
    const PacientTreatmentRecept* prescription = spot->ReturnPacientRecept();
    if (!prescription || m_MedicineHolder->empty()) return;

    for (Medicine* item : m_MedicineHolder->ReturnMedicineList()) {
        // Returning after the first match keeps the loop from going on over a list that HandOver
        // has just shortened.
        if (StillNeeds(*prescription, item->m_MedicineType)) return HandOver(*item, *spot);
    }
    spot->DiActivateRugPlane();
    m_PlayerHints->LabelActivation("WRONG MEDICINE");
}

void GiveMedicineToPacientAtBad::OnTriggerExit(Collider& other) {
    if (IPatientTreatment* spot = SpotOf(other)) {
        m_PlayerHints->DisableLabel();
        spot->DiActivateRugPlane();
    }
}

void GiveMedicineToPacientAtBad::HandOver(Medicine& item, IPatientTreatment& spot) {
    spot.ActivateRugPlane();
    m_CheckTaskGiveMedicineToPatient.Raise(item.m_MedicineType);
    m_MedicineHolder->RemoveMedicineFromList(item);
    spot.IncreaseMedineGivedCount(item.m_MedicineType);
    spot.GiveMedicineToPacient(item);
    After(kHealCheckDelay, [this, spot = Ref(spot)] { CheckHeal(*spot); });
}

void GiveMedicineToPacientAtBad::CheckHeal(IPatientTreatment& spot) {
    // The health test comes first, so a check made too early leaves the flag clear for a later
    // one.
    if (!spot.IsPatientHealthy() || std::exchange(m_ActivatedCheckHeal, true)) return;
    m_CheckTaskHealPatient.Raise(spot.ReturnTreatmentType());
}

}  // namespace velmora
