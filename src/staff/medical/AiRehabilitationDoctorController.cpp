/*
 * Carries scissors from the dispenser to a waiting treatment spot through a small state machine,
 * run on the physics step. The search picks spot and dispenser, TakeMedicine collects a pair,
 * GiveMedicineToPatient hands it over, and control returns to the search. m_Target passes the
 * destination from one state to the next. Healthy is asked again while fetching and while
 * delivering, since the need may end during the walk; a pair in hand then goes to the bin.
 */
#include "staff/medical/AiRehabilitationDoctorController.h"

#include "engine/Gameplay.h"
#include "patients/amenities/Trash.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AiRehabilitationDoctorController::AiPatientReceiverStates;

}  // namespace

AiRehabilitationDoctorController::AiRehabilitationDoctorController()
    : AiWorker(WorkerFrame{.localTypes = {INCREASE_WALKSPEED}, .unlockBurst = false}) {}

void AiRehabilitationDoctorController::OnCreate() {
    AiWorker::OnCreate();
    for (const NurseTreatment* marker : m_NurseTreatment) {
        // Empty markers and markers without a spot are left out here, so the search can use its
        // entries without a null test. Markers added after creation are not picked up.
        if (IPatientTreatment* spot = marker ? marker->ReturnPatientTreatment() : nullptr) {
            m_PacientTreatmentList.push_back(spot);
        }
    }
}

void AiRehabilitationDoctorController::OnPhysicsStep() {
    using Self = AiRehabilitationDoctorController;
    // The handlers stand in the order of the enum's states, with StandParked fourth for Upgrade; a
    // new state needs its handler at the matching place.
    RunState(*this, m_AiPacientReceiverStates,
             {&Self::FindPatientInDiagnozeZone, &Self::TakeMedicine, &Self::GiveMedicineToPatient, &Self::StandParked,
              &Self::DropMedicine});
}

bool AiRehabilitationDoctorController::Healthy() const {
    // The owner is tested first, because the raw interface pointer must not be followed without
    // it. A lost spot thus counts as healthy, which ends the trip.
    return !treatmentOwner_ || m_PatientTreatment->IsPatientHealthy();
}

void AiRehabilitationDoctorController::FindPatientInDiagnozeZone() {
    WalkHomeWhenIdle();
    for (IPatientTreatment* spot : m_PacientTreatmentList) {
        if (!spot->IsObjectActivate()) continue;
        if (!m_MedicinePickUpPositions) return;
        m_PatientTreatment = spot;
        treatmentOwner_ = dynamic_cast<Component*>(spot);
        m_MedicinePickUpPosition = m_MedicinePickUpPositions;
        m_Target = m_MedicinePickUpPosition->ReturnAiMovePosition();
        m_AiPacientReceiverStates = States::TakeMedicine;
        return;
    }
}

void AiRehabilitationDoctorController::TakeMedicine() {
    if (Healthy()) {
        m_Target = nullptr;
        m_AiPacientReceiverStates = States::FindPatientInDiagnozeZone;
        return;
    }
    if (TakeEnded()) {
        m_Target = m_PatientTreatment->ReturnAiMovingPosition();
        m_AiPacientReceiverStates = States::GiveMedicineToPatient;
        return;
    }
    // No walking while an item is being taken. If the dispenser has nothing on arrival, the state
    // stays and the next step asks again.
    if (IsTaking() || !MovoToTarget()) return;
    Medicine* item = m_MedicinePickUpPosition->MedicinePickUp();
    if (!item) return;
    m_MedicinePickUpPosition->TakeMedicine();
    Carry(*item);
}

void AiRehabilitationDoctorController::GiveMedicineToPatient() {
    if (Healthy()) {
        m_Target = m_TrashBox->ReturnAiMovePosition();
        m_AiPacientReceiverStates = States::DropMedicine;
        return;
    }
    if (!MovoToTarget()) return;
    if (Medicine* item = m_MedicineHolder->ReturnMedicineByType(MedicineType::Scissors)) {
        m_MedicineHolder->RemoveMedicineFromList(*item);
        m_PatientTreatment->GiveMedicineToPacient(*item);
        m_PatientTreatment->IncreaseMedineGivedCount(MedicineType::Scissors);
    }
    m_AiPacientReceiverStates = States::FindPatientInDiagnozeZone;
}

void AiRehabilitationDoctorController::DropMedicine() {
    if (!MovoToTarget()) return;
    BinFirst(*m_TrashBox);
    m_AiPacientReceiverStates = States::FindPatientInDiagnozeZone;
}

}  // namespace velmora
