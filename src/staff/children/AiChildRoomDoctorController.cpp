/*
 * Moves a doctor between two duties, treating patients at stations and bringing medicine to the
 * spots paired with them. Each search passes to the other when it finds nothing, so the two
 * alternate from one update to the next. m_Selected carries the chosen pair through the states
 * that follow and must be set before they run. After a handover she idles for a moment, and a
 * delayed call then sends her to the station of the same pair.
 */
#include "staff/children/AiChildRoomDoctorController.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "patients/treatment/NurseTreatment.h"
#include "production/items/Medicine.h"
#include "production/items/MedicineHolder.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AiChildRoomDoctorController::AiOperationDoctorStates;

constexpr std::string_view kWorking = "StartOperate";

}  // namespace

AiChildRoomDoctorController::AiChildRoomDoctorController()
    : AiStationedDoctor(WorkerFrame{.scope = UpgradeScopeType::CHILD_DOCTOR,
                                    .globalTypes = {INCREASE_WORK_SPEED},
                                    .localTypes = {INCREASE_WORK_SPEED},
                                    .unlockBurst = false}) {}

void AiChildRoomDoctorController::OnCreate() {
    AiStationedDoctor::OnCreate();
    for (const DiagnozeSpot& pair : m_AiDoctorTreatmentList) {
        IMedicineMachine* station = pair.m_AiDoctorTreatment ? pair.m_AiDoctorTreatment->ReturnOperation() : nullptr;
        IPatientTreatment* spot =
            pair.m_AiPatientTreatment ? pair.m_AiPatientTreatment->ReturnPatientTreatment() : nullptr;
        // Pairs lacking either half are left out, so the states below use both pointers without
        // checking them.
        if (station && spot) m_MedicineMachines.push_back({station, spot});
    }
}

void AiChildRoomDoctorController::OnUpdate() {
    switch (m_AiWareHouseStates) {
        case States::FindPatientTreatment:
            return FindPatientTreatment();
        case States::GoTakeMedicine:
            return GoTakeMedicine();
        case States::GiveMedicine:
            return GiveMedicine();
        case States::FindDiagnozeSpot:
            return FindDiagnozeSpot();
        case States::GoOperate:
            return GoOperate();
        case States::Operate:
            return Operate();
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            return;
        case States::idle:
            return;
    }
}

void AiChildRoomDoctorController::FindDiagnozeSpot() {
    // The flag is false only between a handover and the return to the station, which keeps her
    // from being sent home in that gap.
    if (!m_Target && m_MoveToDefaultPos) WalkHomeWhenIdle();
    m_MoveToDefaultPos = true;
    for (const Pair& pair : m_MedicineMachines) {
        if (!pair.station->IsPacientReadyForDiagnoze()) continue;
        // This points into m_MedicineMachines, so that list must not grow or be reordered while a
        // pair is selected.
        m_Selected = &pair;
        m_Target = pair.station->ReturnAiMovingPosition();
        m_AiWareHouseStates = States::GoOperate;
        return;
    }
    m_AiWareHouseStates = States::FindPatientTreatment;
}

void AiChildRoomDoctorController::GoOperate() {
    if (!MovoToTarget()) return;
    if (m_Animator) m_Animator->SetOverrides(m_AnimationDefault);
    SetWorking(true);
    // The effect and the working animation start together on arrival, and Operate() ends both.
    m_Selected->station->ActivateOperationEffect();
    m_AiWareHouseStates = States::Operate;
}

void AiChildRoomDoctorController::Operate() {
    IMedicineMachine& station = *m_Selected->station;
    Serve(station);
    // The station is served on every update for as long as it reports a patient ready. The test
    // follows Serve(), so a visit that finds nobody ready still makes one call and then ends.
    if (station.IsPacientReadyForDiagnoze()) return;
    SetWorking(false);
    station.DisableOperationEffect();
    m_AiWareHouseStates = States::FindDiagnozeSpot;
}

void AiChildRoomDoctorController::FindPatientTreatment() {
    WalkHomeWhenIdle();
    for (const Pair& pair : m_MedicineMachines) {
        if (pair.spot->IsMedicineGiving() || !pair.spot->IsObjectActivate()) continue;
        m_Selected = &pair;
        // An item left from an earlier trip is delivered first, without a new visit to the pick-up
        // point.
        if (Carrying()) {
            m_Target = pair.spot->ReturnAiMovingPosition();
            m_AiWareHouseStates = States::GiveMedicine;
        } else {
            m_Target = m_MedicinePickUpPosition->ReturnAiMovePosition();
            m_AiWareHouseStates = States::GoTakeMedicine;
        }
        return;
    }
    m_AiWareHouseStates = States::FindDiagnozeSpot;
}

void AiChildRoomDoctorController::GoTakeMedicine() {
    // Once the patient is healthy the trip has no purpose. The target is cleared so that the next
    // search starts without it.
    if (m_Selected->spot->IsPatientHealthy()) {
        m_Target = nullptr;
        m_AiWareHouseStates = States::FindDiagnozeSpot;
        return;
    }
    if (TakeEnded()) {
        m_Target = m_Selected->spot->ReturnAiMovingPosition();
        m_AiWareHouseStates = States::GiveMedicine;
        return;
    }
    if (IsTaking() || !MovoToTarget()) return;
    Medicine* item = m_MedicinePickUpPosition->MedicinePickUp();
    // Nothing is on offer yet, so she stays in this state and asks again on the next update.
    if (!item) return;
    m_MedicinePickUpPosition->TakeMedicine();
    Carry(*item);
}

void AiChildRoomDoctorController::GiveMedicine() {
    IPatientTreatment& spot = *m_Selected->spot;
    if (spot.IsPatientHealthy()) {
        m_AiWareHouseStates = States::FindDiagnozeSpot;
        return;
    }
    if (!MovoToTarget()) return;
    // The kind comes from the pick-up point, not from the prescription. Without such an item
    // nothing is counted, but the pause and the return still follow.
    if (Medicine* item = m_MedicineHolder->ReturnMedicineByType(m_MedicinePickUpPosition->ReturnType())) {
        m_MedicineHolder->RemoveMedicineFromList(*item);
        // Every carrier counts what it hands over, so that each item counts once.
        spot.IncreaseMedineGivedCount(item->m_MedicineType);
        spot.GiveMedicineToPacient(*item);
    }
    m_MoveToDefaultPos = false;
    m_AiWareHouseStates = States::idle;
    // The station is captured by value, so the return does not depend on what m_Selected points to
    // when the delay ends.
    After(kBackToStationSeconds, [this, station = m_Selected->station] {
        // If another state, such as Upgrade, has replaced idle in the meantime, the delayed call
        // must not pull her out of it.
        if (m_AiWareHouseStates != States::idle) return;
        m_Target = station->ReturnAiMovingPosition();
        m_MoveToDefaultPos = true;
        m_AiWareHouseStates = States::GoOperate;
    });
}

void AiChildRoomDoctorController::SetWorking(bool working) {
    if (m_Animator) m_Animator->SetBool(kWorking, working);
}

}  // namespace velmora
