#pragma once

#include "engine/core/Component.h"
#include "production/items/Medicine.h"

namespace velmora {

class IPatientTreatment;
class MedicineHolder;
class PlayerHints;
enum class PatientTreatmentType;

/// Hands a patient what their prescription still lacks, one item at a time.
class GiveMedicineToPacientAtBad : public Component {
public:
    /// Raised for each item handed over.
    static inline Event<MedicineType> m_CheckTaskGiveMedicineToPatient;
    /// Raised at most once a visit, shortly after the hand-over that healed the patient.
    static inline Event<PatientTreatmentType> m_CheckTaskHealPatient;

    Required<MedicineHolder> m_MedicineHolder;
    Required<PlayerHints> m_PlayerHints;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void HandOver(Medicine& item, IPatientTreatment& spot);
    void CheckHeal(IPatientTreatment& spot);

    bool m_ActivatedCheckHeal = false;
};

}  // namespace velmora
