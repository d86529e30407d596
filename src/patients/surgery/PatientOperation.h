#pragma once

#include <vector>

#include "patients/stations/ServiceStation.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientController;
class Animator;
class ClientPayMoney;
class EmptyOperationBed;
class Medicine;
class ParticleSystem;

/// A station that opens once its pre-op spot has collected what the operation uses up, and serves by the work its
/// servers put in. As the work starts, the collected items jump into the operation, once.
class OperatingStation : public WorkStation {
public:
    Ref<ParticleSystem> m_HealhParticals;
    Ref<ParticleSystem> m_DustParticals;
    /// Works while "StartWorking" is on.
    Ref<Animator> m_XrayAnimator;
    Ref<ClientPayMoney> m_CostumerTips;
    /// Where the items jump as the operation starts.
    Required<Transform> m_MedicineMovingPosition;

    void ActivatePatientOperation() { Open(); }
    void AddTolistOperationMedicine(Medicine& medicine);

    void ActivateOperationEffect() override;
    void DisableOperationEffect() override;

    const std::vector<Ref<Medicine>>& collected() const { return m_OperationMedicine; }

private:
    std::vector<Ref<Medicine>> m_OperationMedicine;
};

/// The operating station beside a pre-op bed. A simple case pays and walks out; a hard one pays, and then waits on
/// the bed for a free after-operation bed, to which it is taken on a stretcher.
class PatientOperation : public OperatingStation {
public:
    PatientOperation() { SwitchOffWhenHidden(); }

    Required<EmptyOperationBed> m_EmptyOperationBed;
    /// The pre-op bed's spot, whose occupant is operated on.
    Required<AiPatientActivitie> m_PaTientActivitie;
    /// Where a hard case's stretcher is placed.
    Required<Transform> m_MedicalStretcherSpawnPosition;

private:
    void OnServiceComplete() override;
    Routine CheckFreeBad(Ref<AiPatientController> patient);
};

}  // namespace velmora
