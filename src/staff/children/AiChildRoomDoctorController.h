#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "staff/medical/AiStationedDoctor.h"

namespace velmora {

class AiDoctorTreatment;
class IMedicineMachine;
class IPatientTreatment;
class MedicinePickUpPosition;
class NurseTreatment;

/// The doctor of a children's room. It serves whichever of its stations is ready first; when none is, it brings the
/// first waiting treatment spot one item from its own pick-up point, whatever is prescribed, and then goes to that
/// spot's station.
class AiChildRoomDoctorController final : public AiStationedDoctor {
public:
    enum class AiOperationDoctorStates {
        FindPatientTreatment,
        GoTakeMedicine,
        GiveMedicine,
        FindDiagnozeSpot,
        GoOperate,
        Operate,
        Upgrade,
        idle,
    };
    /// A station and the treatment spot beside it.
    struct DiagnozeSpot {
        Ref<AiDoctorTreatment> m_AiDoctorTreatment;
        Ref<NurseTreatment> m_AiPatientTreatment;
    };

    static constexpr float kBackToStationSeconds = 0.5f;

    AiChildRoomDoctorController();

    AnimationSet m_AnimationDefault;
    bool m_MoveToDefaultPos = false;
    std::vector<DiagnozeSpot> m_AiDoctorTreatmentList;
    Required<MedicinePickUpPosition> m_MedicinePickUpPosition;

    AiOperationDoctorStates state() const { return m_AiWareHouseStates; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void EnterParkedState() override { m_AiWareHouseStates = AiOperationDoctorStates::Upgrade; }

private:
    struct Pair {
        IMedicineMachine* station;
        IPatientTreatment* spot;
    };

    void FindDiagnozeSpot();
    void GoOperate();
    void Operate();
    void FindPatientTreatment();
    void GoTakeMedicine();
    void GiveMedicine();
    void SetWorking(bool working);

    std::vector<Pair> m_MedicineMachines;
    const Pair* m_Selected = nullptr;
    AiOperationDoctorStates m_AiWareHouseStates = AiOperationDoctorStates::FindDiagnozeSpot;
};

}  // namespace velmora
