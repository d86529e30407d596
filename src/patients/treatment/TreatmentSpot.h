#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "patients/treatment/IPatientTreatment.h"
#include "presentation/tutorial/Itutorial.h"
#include "production/machines/ProductionMachine.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientController;
class CleaningBed;
class ClientPayMoney;
class LifeMonitor;
class MedicineMoveBedAnimationEvent;
class ParticleSystem;
class RugPlane;

/// What all treatment spots share: taking items until the prescription is complete. A spot states what follows
/// then, mostly out of the steps offered here. Its object is on exactly while a patient is being treated.
class TreatmentSpot : public Component, public IPatientTreatment, public Itutorial {
public:
    /// A heal that counts towards the emergency-call event.
    static inline Event<> m_PatientHealed;

    PatientTreatmentType m_PatientTreatmentType = PatientTreatmentType::Bed;
    bool m_NotEmergencyPatient = false;
    Required<AiPatientActivitie> m_AiPatientActivitie;
    Required<Transform> m_MedicineMovingPosition;
    Required<Transform> m_AiMovingPosition;
    Required<RugPlane> m_RugPlane;
    /// An object around the pad that is shown only while items are wanted.
    Ref<GameObject> m_RugPlaneHolder;
    Ref<ClientPayMoney> m_CostumerTips;
    /// The effects of each item, and of the heal.
    Ref<ParticleSystem> m_ParticalSystemHealh;
    Ref<ParticleSystem> m_ParticalSystemLastHealh;
    Ref<MedicineMoveBedAnimationEvent> m_MedicineMoveBedAnimationEvent;
    Ref<LifeMonitor> m_LifeMonitor;
    Ref<CleaningBed> m_CleaningBed;
    /// Raised when the last item has landed.
    EventList m_ActivateObjects;
    /// Objects that stand for items at the spot; hidden for each new patient.
    std::vector<MedicineAnimationList> m_MedicineAnimationList;
    Event<AiPatientController&> m_HealthyPacient;

    /// Starts treating the spot's occupant.
    void ActivatePacientTreatment();

    PatientTreatmentType ReturnTreatmentType() const override { return m_PatientTreatmentType; }
    Tween GiveMedicineToPacient(Medicine& medicine) override;
    void DiActivateRugPlane() override;
    void ActivateRugPlane() override;
    void IncreaseMedineGivedCount(MedicineType type) override;
    Transform* ReturnAiMovingPosition() const override { return m_AiMovingPosition; }
    PacientTreatmentRecept* ReturnPacientRecept() const override;
    bool IsPatientHealthy() const override { return m_IsPacientHealty; }
    void NurseComing(bool coming) override { m_IsNurseComing = coming; }
    bool IsNurseComing() const override { return m_IsNurseComing; }
    bool IsMedicineGiving() const override { return m_IsGivingMedicine; }
    bool IsObjectActivate() const override;

    bool IsActionDoneByPlayer() const override { return m_IsPacientHealty; }
    bool IsReadyForTutorialActivation() const override { return IsObjectActivate(); }

protected:
    void OnEnable() override;

    /// The spot has been switched on for a new patient.
    virtual void OnOpened() {}
    /// Where an item flies to; asked once for each item.
    virtual Pose LandingPlace(const Medicine& medicine);
    /// Left as it is, the item goes back to its pool.
    virtual void OnItemLanded(Medicine& medicine);
    /// Follows the last item. By now the pad is idle and the prescription's card is hidden.
    virtual Routine LastHealhPacient() = 0;

    /// Throws when nobody is here.
    AiPatientController& patient() const;
    /// The sound and effect of a heal.
    void Celebrate();
    void StopCelebrating();
    /// Pays in bills of 1, from that point or else from the pile's own.
    void Pay(int cost, Transform* from);
    void ReportHealed() const;
    /// The heal's sound and effect for that long, from its start the patient's payment of its prescription, and the
    /// report of the heal unless told otherwise.
    Routine PaidHeal(Ref<AiPatientController> healed, float seconds, bool reported = true);
    /// Switches the spot off, which ends its routines.
    void Close();

private:
    void ResetMedicineGived();
    void HealhPacientActivate();

    bool m_IsPacientHealty = false;
    bool m_IsNurseComing = false;
    bool m_IsGivingMedicine = false;
};

}  // namespace velmora
