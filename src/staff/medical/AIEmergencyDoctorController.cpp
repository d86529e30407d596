/*
 * Runs one first-aid trip at a time as a state machine on the physics step. A trip claims a
 * station, takes an item at the matching dispenser and gives it to the patient, and it checks on
 * the way whether the station still needs serving. An item that has lost its patient goes to
 * another station with the same need, or else to the bin. m_DiagnozeArea holds the claimed station
 * between the steps.
 */
#include "staff/medical/AIEmergencyDoctorController.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/amenities/Trash.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AIEmergencyDoctorController::AiPatientReceiverStates;

}  // namespace

AIEmergencyDoctorController::AIEmergencyDoctorController()
    : AiSavingWorker(WorkerFrame{.scope = UpgradeScopeType::EMERGENCY_DOCTOR,
                                 .globalTypes = {INCREASE_WALKSPEED},
                                 .localTypes = {INCREASE_WALKSPEED}}) {}

void AIEmergencyDoctorController::OnPhysicsStep() {
    using Self = AIEmergencyDoctorController;
    // The handlers stand in the order of the enum's values, so StandParked answers Upgrade, the
    // fourth one. Keep the two lists in step when a state is added.
    RunState(*this, m_AiPacientReceiverStates,
             {&Self::FindPatientInDiagnozeZone, &Self::TakeMedicine, &Self::GiveMedicineToPatient, &Self::StandParked,
              &Self::DropMedicine});
}

void AIEmergencyDoctorController::FindPatientInDiagnozeZone() {
    // A new trip starts only with empty hands, because each patient may need a different medicine.
    // Whatever an interrupted trip left in the stack is binned first.
    if (!m_MedicineHolder->empty()) {
        TargetBin();
        m_AiPacientReceiverStates = States::DropMedicine;
        return;
    }
    WalkHomeWhenIdle();
    DiagnozeArea* station = Unclaimed(nullptr);
    if (!station) return;
    Claim(*station);
    // A station whose medicine no dispenser makes stays claimed; the next step claims the next one.
    const MedicineType need = station->ReturnNeededMedicineType();
    for (const Ref<MedicinePickUpPosition>& point : m_MedicinePickUpPositionsList) {
        if (!point || point->ReturnType() != need) continue;
        m_MedicinePickUpPosition = point;
        m_Target = point->ReturnAiMovePosition();
        m_AiPacientReceiverStates = States::TakeMedicine;
        return;
    }
}

void AIEmergencyDoctorController::TakeMedicine() {
    // Tested before the take is looked at, since the patient may be served by someone else
    // meanwhile. An item already in hand is then binned through FindPatientInDiagnozeZone.
    if (Served()) {
        m_Target = nullptr;
        m_AiPacientReceiverStates = States::FindPatientInDiagnozeZone;
        return;
    }
    if (TakeEnded()) {
        m_Target = m_DiagnozeArea->ReturnAiMovePosition();
        // Remembered because the station may be gone by the time GiveMedicineToPatient looks for
        // another patient for the same item.
        m_MedicineType = m_DiagnozeArea->ReturnNeededMedicineType();
        Hold(true);
        m_AiPacientReceiverStates = States::GiveMedicineToPatient;
        return;
    }
    if (IsTaking() || !m_MedicinePickUpPosition || !MovoToTarget()) return;
    Medicine* item = m_MedicinePickUpPosition->MedicinePickUp();
    if (!item) return;
    m_MedicinePickUpPosition->TakeMedicine();
    Carry(*item);
}

void AIEmergencyDoctorController::GiveMedicineToPatient() {
    if (Served()) {
        if (DiagnozeArea* other = Unclaimed(&m_MedicineType)) {
            Claim(*other);
            m_Target = other->ReturnAiMovePosition();
        } else {
            TargetBin();
            m_AiPacientReceiverStates = States::DropMedicine;
        }
        return;
    }
    if (!MovoToTarget()) return;
    // The station is asked again for its need on arrival. If the stack holds no such item, nothing
    // is handed over, and the next state bins what is carried.
    if (Medicine* item = m_MedicineHolder->ReturnMedicineByType(m_DiagnozeArea->ReturnNeededMedicineType())) {
        m_MedicineHolder->RemoveMedicineFromList(*item);
        m_DiagnozeArea->TreatPatient(*item);
        Hold(false);
    }
    m_AiPacientReceiverStates = States::FindPatientInDiagnozeZone;
}

void AIEmergencyDoctorController::DropMedicine() {
    if (!MovoToTarget()) return;
    // One item goes per visit. Should the stack still hold something, FindPatientInDiagnozeZone
    // sends the doctor back here.
    if (m_TrashBox) BinFirst(*m_TrashBox);
    Hold(false);
    m_AiPacientReceiverStates = States::FindPatientInDiagnozeZone;
}

DiagnozeArea* AIEmergencyDoctorController::Unclaimed(const MedicineType* need) const {
    // A null need accepts any medicine, as at the start of a trip; a given one limits the search
    // to patients for the item in hand.
    for (DiagnozeArea* station : m_DiagnozeAreaList) {
        if (!Active(station) || station->IsAiDoctorTaked()) continue;
        if (need && station->ReturnNeededMedicineType() != *need) continue;
        return station;
    }
    return nullptr;
}

bool AIEmergencyDoctorController::Served() const {
    return !Active(m_DiagnozeArea) || m_DiagnozeArea->IsMedicineUsed();
}

void AIEmergencyDoctorController::Claim(DiagnozeArea& station) {
    station.SetIsAiDoctorTaked(true);
    m_DiagnozeArea = station;
}

void AIEmergencyDoctorController::TargetBin() {
    m_Target = m_TrashBox->ReturnAiMovePosition();
}

void AIEmergencyDoctorController::Hold(bool holding) {
    const AnimationSet& set = holding ? m_HoldMedicineAnimOverride : m_DefaultOverrideController;
    if (m_Animator && set) m_Animator->SetOverrides(set);
}

}  // namespace velmora
