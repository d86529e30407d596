/*
 * Runs the rounds of service at a station. MarkReady begins a round, ClientService moves it on
 * step by step, and the last step clears the state and hands over to the derived station's
 * OnServiceComplete. The pad and the label follow along, and both depend on whether a doctor has
 * taken over.
 */
#include "patients/stations/ServiceStation.h"

#include "engine/Gameplay.h"
#include "engine/physics/Collider.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/RugPlane.h"
#include "presentation/widgets/UIBarTimer.h"

namespace velmora {
namespace {

constexpr float kPadRetireSeconds = 0.35f;

}  // namespace

void ServiceStation::OnCreate() {
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    m_CostumerServiceTimer = m_Label->GetComponent<UIBarTimer>();
}

void ServiceStation::Open() {
    // A shrink begun by DisableObject may still be running; left alive, it could finish after this
    // and switch the station off again.
    tween::Kill(transform());
    transform().SetLocalScale(1);
    gameObject().SetActive(true);
    if (m_Collider) m_Collider->SetEnabled(!takenOver_);
    if (m_DiagnozeRug) m_DiagnozeRug->SetActive(!takenOver_);
    // If this stayed set from the last patient, the next ActivateRugPlane would return without
    // starting the effect.
    m_IsActiveRugPlane = false;
    MarkReady();
}

void ServiceStation::DisableObject() {
    if (m_DiagnozeRug) m_DiagnozeRug->SetActive(false);
    tween::Scale(transform(), 0, kPopSeconds).SetEase(Ease::InBack).OnComplete([this] {
        if (m_Collider) m_Collider->SetEnabled(false);
        if (switchesOff_) gameObject().SetActive(false);
    });
}

void ServiceStation::MarkReady() {
    m_PacientReadyForDiagnoze = true;
    ShowLabel();
}

float ServiceStation::Duration(float amount) const {
    // By work, the goal is fixed and the amount is the step: a goal of 2 is full after four steps
    // of 0.5. By the clock, the step is the frame time and the amount is added to the goal.
    return pace_ == Pace::Work ? ServiceTime() : ServiceTime() + amount;
}

void ServiceStation::ClientService(float amount) {
    if (!m_PacientReadyForDiagnoze || !CanServe()) return;
    if (m_ClientServiceTime < Duration(amount)) {
        m_CostumerServiceTimer->IncreaseTimerFillAmount(m_ClientServiceTime / Duration(amount));
        m_ClientServiceTime += pace_ == Pace::Work ? amount : Time::delta();
        return;
    }
    // All is reset before OnServiceComplete, which may call the next patient or put this same
    // label to another use. The effect stops before it too, since a bed without a device finds the
    // patient to animate through its occupant.
    m_PacientReadyForDiagnoze = false;
    m_ClientServiceTime = 0;
    m_CostumerServiceTimer->ResetFillAmountImage();
    HideLabel();
    if (!keepsWorking_) DisableOperationEffect();
    OnServiceComplete();
}

bool ServiceStation::CanSetDiagnozePatient(float serviceSpeed) const {
    return m_ClientServiceTime >= Duration(serviceSpeed);
}

void ServiceStation::ActivateRugPlane() {
    if (std::exchange(m_IsActiveRugPlane, true)) return;
    ActivateOperationEffect();
    m_RugPlane->ActivateRugPlane();
}

void ServiceStation::DiActivateRugPlane() {
    if (!std::exchange(m_IsActiveRugPlane, false)) return;
    DisableOperationEffect();
    m_RugPlane->DiActivateRugPlane();
}

void ServiceStation::DisablePlayerPatientCheckPosition() {
    // A station with no label point for a doctor can't be taken over, which is what lets
    // labelPoint dereference that point whenever takenOver_ is set.
    if (!m_LabelAIPosition || std::exchange(takenOver_, true)) return;
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_DiagnozeRug) PopOut(*m_DiagnozeRug, kPadRetireSeconds);
}

void ServiceStation::ActivateLabel() {
    if (m_Label) m_Label->LabelActivation(m_LabelAIPosition ? *m_LabelAIPosition : *m_LabelPosition);
}

const Transform& ServiceStation::labelPoint() const {
    return takenOver_ ? *m_LabelAIPosition : *m_LabelPosition;
}

void ServiceStation::ShowLabel() {
    m_Label->LabelActivation(labelPoint());
}

void ServiceStation::HideLabel() {
    m_Label->DisableLabel();
}

}  // namespace velmora
