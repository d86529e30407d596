#pragma once

#include "engine/core/Component.h"
#include "patients/stations/IMedicineMachine.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class RugPlane;
class UIBarTimer;

/// What all stations share: the pad, the service label and its bar, and the service itself.
/// A station derives from WorkStation or ClockStation below, and states what follows a completed service,
/// and its working effect if it has one.
class ServiceStation : public Component, public IMedicineMachine {
public:
    static constexpr float kDefaultServiceSeconds = 2;

    DiagnozeType m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
    LabelEnum m_LabelEnum{};
    Required<Transform> m_LabelPosition;
    /// Set where a hired doctor takes the station over: the label moves here, and the pad and trigger below go.
    Ref<Transform> m_LabelAIPosition;
    Ref<Transform> m_AiMovingPosition;
    Required<RugPlane> m_RugPlane;
    /// The pad's object and the trigger, of a station that offers them only some of the time.
    Ref<GameObject> m_DiagnozeRug;
    Ref<Collider> m_Collider;

    /// Brings out a station that hides between patients, ready to be served.
    void Open();

    bool IsPacientReadyForDiagnoze() const override { return m_PacientReadyForDiagnoze; }
    bool IsPacionInDiagnozeChair() const override { return m_PacientReadyForDiagnoze; }
    void ClientService(float amount) override;
    void ActivateRugPlane() override;
    void DiActivateRugPlane() override;
    void EnableCostumerServiceTimerImage() override {}
    void DisableCostumerServiceTimerImage() override {}
    DiagnozeType ReturnDiagnozeType() const override { return m_DiagnozeType; }
    void DisablePlayerPatientCheckPosition() override;
    bool CanSetDiagnozePatient(float serviceSpeed) const override;
    void ActivateLabel() override;
    Label* GetReturnLabel() const override { return m_Label; }
    Transform* ReturnAiMovingPosition() const override { return m_AiMovingPosition; }
    void ActivateOperationEffect() override {}
    void DisableOperationEffect() override {}

protected:
    /// Work adds up what its servers put in; the clock takes the same time whoever serves.
    enum class Pace { Work, Clock };

    explicit ServiceStation(Pace pace) : pace_(pace) {}

    void OnCreate() override;
    /// The station's time field.
    virtual float ServiceTime() const = 0;
    /// A further condition on each step, asked only while a patient is ready.
    virtual bool CanServe() { return true; }
    /// By now the station is no longer ready, its bar is empty, and its label and effect are off (the effect unless
    /// the station keeps it).
    virtual void OnServiceComplete() = 0;

    /// A patient has settled: shows the label and accepts service.
    void MarkReady();
    /// Hides a station that Open() brought out. Its object stays on, so that its routines go on, unless the station
    /// has said it switches off when hidden.
    void DisableObject();
    /// For a station that runs nothing of its own while hidden.
    void SwitchOffWhenHidden() { switchesOff_ = true; }
    /// For a station whose working effect goes on after the service, while its patient waits to be sent on.
    void KeepWorkingAfterService() { keepsWorking_ = true; }
    const Transform& labelPoint() const;
    void ShowLabel();
    void HideLabel();
    float elapsed() const { return m_ClientServiceTime; }

private:
    float Duration(float amount) const;

    Pace pace_;
    Ref<Label> m_Label;
    Ref<UIBarTimer> m_CostumerServiceTimer;
    float m_ClientServiceTime = 0;
    bool m_PacientReadyForDiagnoze = false;
    bool m_IsActiveRugPlane = false;
    bool takenOver_ = false;
    bool switchesOff_ = false;
    bool keepsWorking_ = false;
};

/// A service that adds up what its servers put in, so that a faster server, or two at once, finish sooner.
class WorkStation : public ServiceStation {
public:
    float m_MaxServiceTime = kDefaultServiceSeconds;

protected:
    WorkStation() : ServiceStation(Pace::Work) {}
    float ServiceTime() const override { return m_MaxServiceTime; }
};

/// A service that takes its time whoever serves.
class ClockStation : public ServiceStation {
public:
    float m_OperationTime = kDefaultServiceSeconds;

protected:
    ClockStation() : ServiceStation(Pace::Clock) {}
    float ServiceTime() const override { return m_OperationTime; }
};

}  // namespace velmora
