/*
 * Moves a doctor through a loop of search, walk and service, advanced once per frame by OnUpdate.
 * The search stores the station in m_SelectedMedicineMachine, which the walk and the service then
 * rely on, so it must be set before GoOperate is entered and is cleared when the service ends.
 * OnArrived and OnServiceOver bracket the service and are the points where the derived doctors
 * differ. The constructors choose the upgrades each kind listens to.
 */
#include "staff/medical/AiRoundsDoctor.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/stations/AiDoctorTreatment.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

using enum UpgradeType;
using States = AiRoundsDoctor::AiOperationDoctorStates;

constexpr std::string_view kWorking = "StartOperate";

}  // namespace

void AiRoundsDoctor::OnCreate() {
    AiStationedDoctor::OnCreate();
    for (const AiDoctorTreatment* marker : m_AiDoctorTreatment) {
        if (IMedicineMachine* station = marker ? marker->ReturnOperation() : nullptr) {
            m_MedicineMachines.push_back(station);
        }
    }
}

void AiRoundsDoctor::OnUpdate() {
    switch (m_AiWareHouseStates) {
        case States::FindOperationSpot:
            FindOperationSpot();
            break;
        case States::GoOperate:
            GoOperate();
            break;
        case States::Operate:
            Operate();
            break;
        case States::Upgrade:
            m_AiMover->AnimationMoveTransitionCancel();
            break;
    }
}

void AiRoundsDoctor::FindOperationSpot() {
    WalkHomeWhenIdle();
    for (IMedicineMachine* station : m_MedicineMachines) {
        // The scan starts from the front on each search, so a ready station early in the list is
        // preferred to one further back, however long that one has waited.
        if (!station->IsPacientReadyForDiagnoze()) continue;
        m_SelectedMedicineMachine = station;
        m_Target = station->ReturnAiMovingPosition();
        m_AiWareHouseStates = States::GoOperate;
        return;
    }
}

void AiRoundsDoctor::GoOperate() {
    // Readiness is not asked again on the way. A station that stops being ready meanwhile is still
    // reached, gets one frame of service and is then released through OnServiceOver, so what
    // OnArrived switched on is switched off again.
    if (!MovoToTarget()) return;
    OnArrived(*m_SelectedMedicineMachine);
    m_AiWareHouseStates = States::Operate;
}

void AiRoundsDoctor::Operate() {
    IMedicineMachine& station = *m_SelectedMedicineMachine;
    Serve(station);
    // Asked after serving, so that a service completed by this very frame is noticed at once and
    // not fed a further frame.
    if (station.IsPacientReadyForDiagnoze()) return;
    OnServiceOver(station);
    m_SelectedMedicineMachine = nullptr;
    m_AiWareHouseStates = States::FindOperationSpot;
}

void AiRoundsDoctor::OnArrived(IMedicineMachine& station) {
    SetWorking(true);
    station.ActivateOperationEffect();
}

void AiRoundsDoctor::OnServiceOver(IMedicineMachine& station) {
    SetWorking(false);
    station.DisableOperationEffect();
}

void AiRoundsDoctor::SetWorking(bool working) {
    if (m_Animator) m_Animator->SetBool(kWorking, working);
}

AiOperationRoomDoctorController::AiOperationRoomDoctorController()
    : AiRoundsDoctor(WorkerFrame{.scope = UpgradeScopeType::SURGERY_DOCTOR,
                                 .globalTypes = {INCREASE_WALKSPEED, INCREASE_WORK_SPEED},
                                 .localTypes = {INCREASE_WALKSPEED, INCREASE_WORK_SPEED},
                                 .unlockBurst = false}) {}

AiProthesesDoctorController::AiProthesesDoctorController()
    : AiRoundsDoctor(WorkerFrame{.scope = UpgradeScopeType::PROTHESIS_DOCTOR,
                                 .globalTypes = {INCREASE_WORK_SPEED},
                                 .localTypes = {INCREASE_WORK_SPEED},
                                 .unlockBurst = false}) {}

void AiProthesesDoctorController::OnArrived(IMedicineMachine& station) {
    for (GameObject* tool : m_Tools) tool->SetActive(true);
    AiRoundsDoctor::OnArrived(station);
}

void AiProthesesDoctorController::OnServiceOver(IMedicineMachine& station) {
    for (GameObject* tool : m_Tools) tool->SetActive(false);
    AiRoundsDoctor::OnServiceOver(station);
}

// The closing false is rushHourService: EnableBuff then leaves the service speed alone.
AiRehabiliatationTrainerController::AiRehabiliatationTrainerController()
    : AiRoundsDoctor(WorkerFrame{.scope = UpgradeScopeType::REBILITATION_TRAINER,
                                 .globalTypes = {INCREASE_WALKSPEED},
                                 .localTypes = {INCREASE_WALKSPEED},
                                 .unlockBurst = false},
                     false) {}

void AiRehabiliatationTrainerController::OnArrived(IMedicineMachine& station) {
    for (const TrainerAnimType& entry : m_TrainerAnimTypes) {
        // An entry without animations is skipped, as there is nothing to pick from. The loop does
        // not stop at a match, so of several entries for one type the last decides; with no match
        // the overrides set earlier stay.
        if (entry.m_DiagnozeType != station.ReturnDiagnozeType() || entry.m_AnimationOverride.empty()) continue;
        if (m_Animator) m_Animator->SetOverrides(Random::Pick(entry.m_AnimationOverride));
    }
    SetWorking(true);
}

// The base version is not called, here or in OnArrived, so the station's operation effect is left
// untouched at both ends.
void AiRehabiliatationTrainerController::OnServiceOver(IMedicineMachine&) {
    SetWorking(false);
}

}  // namespace velmora
