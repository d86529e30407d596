/*
 * Runs a supply loop as a small state machine, one step per update. The search picks a spot and
 * the kind its first short line wants, then either goes straight to handing over or first to a
 * pick-up point. Both trips end back in the search, which starts again from the first spot in the
 * list. The chosen spot and wanted_ are set together and carry the decision from one state to the
 * next.
 */
#include "staff/birth/AiChildBornNurseController.h"

#include "engine/Gameplay.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using States = AiChildBornNurseController::AiOperationDoctorStates;

/// The first line that still wants an item.
const MedicineRequirement* FirstShort(const PacientTreatmentRecept* recept) {
    // A spot without a prescription counts as wanting nothing, just like one whose lines are all
    // filled.
    if (!recept) return nullptr;
    for (const MedicineRequirement& line : recept->m_Medicine) {
        if (line.missing() > 0) return &line;
    }
    return nullptr;
}

}  // namespace

AiChildBornNurseController::AiChildBornNurseController()
    : AiWorker(WorkerFrame{.localTypes = {UpgradeType::INCREASE_WALKSPEED}, .unlockBurst = false}) {}

void AiChildBornNurseController::OnCreate() {
    AiWorker::OnCreate();
    for (NurseTreatment* marker : m_AiPatientTreatmentList) {
        if (IPatientTreatment* spot = marker ? marker->ReturnPatientTreatment() : nullptr) {
            // The marker is stored as the owner, and the raw spot pointer is used only while that
            // reference still holds.
            m_PatientTreatment.push_back({Ref<Component>(marker), spot});
        }
    }
}

IPatientTreatment* AiChildBornNurseController::Selected() const {
    return m_SelectedPatientDiagnozeTreatment.owner ? m_SelectedPatientDiagnozeTreatment.spot : nullptr;
}

void AiChildBornNurseController::OnUpdate() {
    switch (m_AiWareHouseStates) {
        case States::FindPatientTreatment:
            return FindPatientTreatment();
        case States::GoTakeMedicine:
            return GoTakeMedicine();
        case States::GiveMedicine:
            return GiveMedicine();
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            return;
        case States::idle:
            return;
    }
}

void AiChildBornNurseController::FindPatientTreatment() {
    WalkHomeWhenIdle();
    for (const Spot& candidate : m_PatientTreatment) {
        IPatientTreatment* spot = candidate.owner ? candidate.spot : nullptr;
        if (!spot || spot->IsMedicineGiving() || !spot->IsObjectActivate()) continue;
        const MedicineRequirement* line = FirstShort(spot->ReturnPacientRecept());
        if (!line) continue;
        // Selection and kind are stored before the source is known, since both following states
        // depend on them.
        m_SelectedPatientDiagnozeTreatment = candidate;
        wanted_ = line->m_MedicineType;
        // An item of this kind already in hand saves the trip to a pick-up point.
        if (m_MedicineHolder->IsHolderHaveThisMedicine(wanted_)) {
            m_Target = spot->ReturnAiMovingPosition();
            m_AiWareHouseStates = States::GiveMedicine;
            return;
        }
        for (MedicinePickUpPosition* point : m_MedicinePickUpPosition) {
            const Medicine* offered = Active(point) ? point->MedicinePickUp() : nullptr;
            if (!offered || offered->m_MedicineType != wanted_) continue;
            m_SelectedMedicinePickUp = point;
            m_Target = point->ReturnAiMovePosition();
            m_AiWareHouseStates = States::GoTakeMedicine;
            return;
        }
        // Nothing offers it now: she waits at home, and looks again.
        return;
    }
}

void AiChildBornNurseController::GoTakeMedicine() {
    IPatientTreatment* spot = Selected();
    // The patient may recover or the spot may go while she walks, so this is tested before
    // anything is taken. Clearing the target ends the walk to the pick-up point.
    if (!spot || spot->IsPatientHealthy()) {
        m_Target = nullptr;
        m_AiWareHouseStates = States::FindPatientTreatment;
        return;
    }
    if (TakeEnded()) {
        m_Target = spot->ReturnAiMovingPosition();
        m_AiWareHouseStates = States::GiveMedicine;
        return;
    }
    if (IsTaking() || !MovoToTarget()) return;
    Medicine* item = Active(m_SelectedMedicinePickUp) ? m_SelectedMedicinePickUp->MedicinePickUp() : nullptr;
    // The stock may have run out during the walk. She stays in this state and looks again on the
    // next update.
    if (!item) return;
    m_SelectedMedicinePickUp->TakeMedicine();
    Carry(*item);
}

void AiChildBornNurseController::GiveMedicine() {
    IPatientTreatment* spot = Selected();
    if (!spot || spot->IsPatientHealthy() || !spot->IsObjectActivate()) {
        m_AiWareHouseStates = States::FindPatientTreatment;
        return;
    }
    if (!MovoToTarget()) return;
    // Without a matching item nothing is counted. Otherwise it leaves the holder before the spot
    // receives it, and a line that needs two is filled by two separate trips.
    if (Medicine* item = m_MedicineHolder->ReturnMedicineByType(wanted_)) {
        m_MedicineHolder->RemoveMedicineFromList(*item);
        spot->IncreaseMedineGivedCount(wanted_);
        spot->GiveMedicineToPacient(*item);
    }
    m_AiWareHouseStates = States::FindPatientTreatment;
}

}  // namespace velmora
