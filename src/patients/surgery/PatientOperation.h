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

/// The operating station beside a pre-op bed, open while its patient has all that the operation needs. A simple case
/// pays and walks out; a hard one pays, and then waits on the bed for a free after-operation bed, to which it is taken
/// on a stretcher.
class PatientOperation : public WorkStation {
public:
    PatientOperation() { SwitchOffWhenHidden(); }

    Required<EmptyOperationBed> m_EmptyOperationBed;
    /// The pre-op bed's spot, whose occupant is operated on.
    Required<AiPatientActivitie> m_PaTientActivitie;
    /// Where a hard case's stretcher is placed.
    Required<Transform> m_MedicalStretcherSpawnPosition;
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
    void OnServiceComplete() override;
    Routine CheckFreeBad(Ref<AiPatientController> patient);

    std::vector<Ref<Medicine>> m_OperationMedicine;
};

}  // namespace velmora
