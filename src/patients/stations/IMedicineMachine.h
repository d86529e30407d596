#pragma once

namespace velmora {

class Label;
class Transform;

/// Chooses the pose and tools of whoever serves a station.
enum class DiagnozeType {
    DoctorDiagnoze,
    XrayDiagnoze,
    RehabilitationYoga,
    RehabilitationLadder,
    RehablititationWalk,
    RehabilitationPump,
    Operation,
    ChildTherapy,
};

/// A station: a place where a seated patient is served for a time, by the player or by a doctor.
class IMedicineMachine {
public:
    virtual bool IsPacientReadyForDiagnoze() const = 0;
    /// One step of service; `amount` is the server's speed times the frame time.
    virtual void ClientService(float amount) = 0;
    virtual void DiActivateRugPlane() = 0;
    /// Whether the player can serve now.
    virtual bool IsPacionInDiagnozeChair() const = 0;
    virtual void ActivateRugPlane() = 0;
    /// The player has stepped onto the pad, or off it.
    virtual void EnableCostumerServiceTimerImage() = 0;
    virtual void DisableCostumerServiceTimerImage() = 0;
    virtual DiagnozeType ReturnDiagnozeType() const = 0;
    /// A doctor has been hired here.
    virtual void DisablePlayerPatientCheckPosition() = 0;
    /// Whether the service needs no more work from a server of that speed.
    virtual bool CanSetDiagnozePatient(float serviceSpeed) const = 0;
    /// Shows the service label at the doctor's side.
    virtual void ActivateLabel() = 0;
    virtual Label* GetReturnLabel() const = 0;
    /// Where a walking doctor stands; none at a station whose doctor does not walk.
    virtual Transform* ReturnAiMovingPosition() const = 0;
    virtual void ActivateOperationEffect() = 0;
    virtual void DisableOperationEffect() = 0;

protected:
    ~IMedicineMachine() = default;
};

}  // namespace velmora
