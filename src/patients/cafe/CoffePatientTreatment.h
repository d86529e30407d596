#pragma once

#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class Recept;

/// A coffee table, where a healed patient on its way out orders coffee and doughnuts, eats for five seconds and pays.
/// The emergency-call event does not count these.
class CoffePatientTreatment final : public TreatmentSpot {
public:
    CoffePatientTreatment() { m_NotEmergencyPatient = true; }

    /// The orders; the first is the fallback.
    Required<Recept> m_Recept;
    Required<Transform> m_DonutMovingPosition;
    Required<Transform> m_CoffeMovingPosition;
    /// Where the order's card waits over the table.
    Required<Transform> m_ReceptPosition;
    /// What stands on the table as it arrives.
    Ref<GameObject> m_Coffe;
    Ref<GameObject> m_DonutChocolate;
    Ref<GameObject> m_DonutStrawberry;

private:
    void OnOpened() override;
    Pose LandingPlace(const Medicine& medicine) override;
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;
    void ClearTable() const;
};

/// Beside a coffee seat: a second after the patient sits down, the table takes its order and its pad pops in.
class ActivateDonutRecept : public Component {
public:
    Ref<CoffePatientTreatment> m_PacientTreatment;
    Ref<GameObject> m_RugPlane;

    void ActivatePacientTreatment();
    void OffRugPlane();
};

}  // namespace velmora
