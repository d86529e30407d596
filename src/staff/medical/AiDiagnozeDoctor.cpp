/*
 * Works a fixed desk through the station interface found on the desk's object. Hiring, the first
 * frame and the game start all lead to TakeOver, which switches the doctor on and removes the
 * player's checking position. From then on each frame serves the station and, with a patient
 * ready, advances the examination.
 */
#include "staff/medical/AiDiagnozeDoctor.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/stations/IMedicineMachine.h"
#include "presentation/labels/Label.h"

namespace velmora {
namespace {

using enum UpgradeType;

constexpr float kTakeOverSeconds = 0.5f;
constexpr std::string_view kWorkingParameter = "Diagnoze";

}  // namespace

AiDiagnozeDoctor::AiDiagnozeDoctor()
    : AiStationedDoctor(WorkerFrame{.scope = UpgradeScopeType::DOCTOR,
                                    .globalTypes = {INCREASE_WORK_SPEED},
                                    .localTypes = {INCREASE_WORK_SPEED},
                                    .rushHourWalk = false}) {}

void AiDiagnozeDoctor::OnCreate() {
    AiStationedDoctor::OnCreate();
    TakeDesk();
}

void AiDiagnozeDoctor::TakeDesk() {
    if (owner_ || !DiagnozeManager) return;
    m_ReceptionDesk = DiagnozeManager->GetComponent<IMedicineMachine>();
    // The interface pointer cannot tell when its object goes, so the same station is also held as
    // a component, and desk() yields the pointer only while that reference stands.
    owner_ = dynamic_cast<Component*>(m_ReceptionDesk);
}

void AiDiagnozeDoctor::TakeOver() {
    gameObject().SetActive(true);
    if (IMedicineMachine* station = desk()) station->DisablePlayerPatientCheckPosition();
}

void AiDiagnozeDoctor::OnFirstFrame() {
    TakeOver();
    AiStationedDoctor::OnFirstFrame();
}

void AiDiagnozeDoctor::ActivateInGameStart() {
    AiStationedDoctor::ActivateInGameStart();
    TakeOver();
}

void AiDiagnozeDoctor::Upgrade() {
    if (!gameObject().activeSelf()) {
        TakeDesk();
        IMedicineMachine* station = desk();
        Label* label = station ? station->GetReturnLabel() : nullptr;
        if (label && owner_->gameObject().activeInHierarchy()) {
            label->DisableLabel();
            // The desk is looked up again inside the callback, because it may have gone during the
            // half second. The purchase flag and level below do not wait for it.
            After(kTakeOverSeconds, [this] {
                TakeOver();
                ShowUnlockBurst();
                if (IMedicineMachine* taken = desk()) taken->ActivateLabel();
            });
        } else {
            TakeOver();
            ShowUnlockBurst();
        }
    }
    m_IsPurcharedWorker = true;
    ++m_LevelWorker;
}

void AiDiagnozeDoctor::OnUpdate() {
    IMedicineMachine* station = desk();
    if (!station) return;
    Serve(*station);
    if (!station->IsPacientReadyForDiagnoze()) return;
    // The call both advances the examination at the doctor's speed and reports its end, so it is
    // made once a frame and the result kept for the effect and the animation.
    const bool done = station->CanSetDiagnozePatient(m_PacientServiceSpeed);
    if (done) {
        station->DisableOperationEffect();
    } else {
        station->ActivateOperationEffect();
    }
    if (m_Animator) m_Animator->SetBool(kWorkingParameter, !done);
}

}  // namespace velmora
