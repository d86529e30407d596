#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "patients/stations/IMedicineMachine.h"
#include "staff/medical/AiStationedDoctor.h"

namespace velmora {

class AiDoctorTreatment;

/// A stationed doctor who walks to whichever of its stations is first ready, serves it until it is no longer ready,
/// and looks again. It claims nothing: two may serve one station together. The operating-room doctor, the prosthesis
/// doctor and the gym's trainer state only what they do on arriving and when the service is over.
class AiRoundsDoctor : public AiStationedDoctor {
public:
    enum class AiOperationDoctorStates { FindOperationSpot, GoOperate, Operate, Upgrade };

    /// The stations, in search order.
    std::vector<Ref<AiDoctorTreatment>> m_AiDoctorTreatment;

    AiOperationDoctorStates state() const { return m_AiWareHouseStates; }
    IMedicineMachine* station() const { return m_SelectedMedicineMachine; }

protected:
    using AiStationedDoctor::AiStationedDoctor;

    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiWareHouseStates = AiOperationDoctorStates::Upgrade; }

    /// Left as they are, the working pose and the station's effect go on and off.
    virtual void OnArrived(IMedicineMachine& station);
    virtual void OnServiceOver(IMedicineMachine& station);
    void SetWorking(bool working);

private:
    void FindOperationSpot();
    void GoOperate();
    void Operate();

    std::vector<IMedicineMachine*> m_MedicineMachines;
    IMedicineMachine* m_SelectedMedicineMachine = nullptr;
    AiOperationDoctorStates m_AiWareHouseStates = AiOperationDoctorStates::FindOperationSpot;
};

/// Operates at the operating tables.
class AiOperationRoomDoctorController final : public AiRoundsDoctor {
public:
    AiOperationRoomDoctorController();
};

/// Fits prostheses, with its tools in hand while it works.
class AiProthesesDoctorController final : public AiRoundsDoctor {
public:
    AiProthesesDoctorController();

    std::vector<Ref<GameObject>> m_Tools;

private:
    void OnArrived(IMedicineMachine& station) override;
    void OnServiceOver(IMedicineMachine& station) override;
};

/// Trains the gym's patients, in a pose that suits each kind of training, chosen afresh at each arrival. Rush hour
/// makes it walk faster, never train faster.
class AiRehabiliatationTrainerController final : public AiRoundsDoctor {
public:
    struct TrainerAnimType {
        DiagnozeType m_DiagnozeType{};
        std::vector<AnimationSet> m_AnimationOverride;
    };

    AiRehabiliatationTrainerController();

    std::vector<TrainerAnimType> m_TrainerAnimTypes;

private:
    void OnArrived(IMedicineMachine& station) override;
    void OnServiceOver(IMedicineMachine& station) override;
};

}  // namespace velmora
