#pragma once

#include <vector>

#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class Recept;

/// A table where a healed patient on its way out orders something to eat and drink, which is brought and shown on
/// the table as it arrives; the drink has its own place. The emergency-call event does not count these.
class OrderTreatment : public TreatmentSpot {
public:
    /// The orders; the first is the fallback.
    Required<Recept> m_Recept;
    /// Where the order's card waits over the table.
    Required<Transform> m_ReceptPosition;

protected:
    explicit OrderTreatment(MedicineType drink) : drink_(drink) { m_NotEmergencyPatient = true; }

    virtual Transform& DrinkPlace() const = 0;
    virtual Transform& FoodPlace() const = 0;
    /// What stands on the table for an item of that kind, if anything.
    virtual GameObject* Shown(MedicineType kind) const = 0;
    virtual std::vector<GameObject*> TableObjects() const = 0;

    void OnOpened() override;
    void ClearTable() const;

private:
    Pose LandingPlace(const Medicine& medicine) override;
    void OnItemLanded(Medicine& medicine) override;

    MedicineType drink_;
};

/// A coffee table, where the guest orders coffee and doughnuts, eats for five seconds and pays.
class CoffePatientTreatment final : public OrderTreatment {
public:
    CoffePatientTreatment() : OrderTreatment(MedicineType::CofeCup) {}

    Required<Transform> m_DonutMovingPosition;
    Required<Transform> m_CoffeMovingPosition;
    /// What stands on the table as it arrives.
    Ref<GameObject> m_Coffe;
    Ref<GameObject> m_DonutChocolate;
    Ref<GameObject> m_DonutStrawberry;

private:
    Transform& DrinkPlace() const override { return *m_CoffeMovingPosition; }
    Transform& FoodPlace() const override { return *m_DonutMovingPosition; }
    GameObject* Shown(MedicineType kind) const override;
    std::vector<GameObject*> TableObjects() const override;
    Routine LastHealhPacient() override;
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
