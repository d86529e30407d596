#pragma once

#include "patients/cafe/CoffePatientTreatment.h"

namespace velmora {

class ChildJanitorPatientTreatment;

/// What the cafeteria's tables share: a meal and a juice, brought and shown as they arrive.
class EateryTreatment : public OrderTreatment {
public:
    Required<Transform> m_LunchMovingPosition;
    Required<Transform> m_JuiceMovingPosition;
    Ref<GameObject> m_Juice;
    Ref<GameObject> m_BurgerObject;
    Ref<GameObject> m_ChickenObject;

protected:
    EateryTreatment() : OrderTreatment(MedicineType::JuiceCup) {}

    /// The pad goes, the guest eats for five seconds, and the table is cleared.
    Routine Eat(AiPatientController& guest);

private:
    Transform& DrinkPlace() const override { return *m_JuiceMovingPosition; }
    Transform& FoodPlace() const override { return *m_LunchMovingPosition; }
    GameObject* Shown(MedicineType kind) const override;
    std::vector<GameObject*> TableObjects() const override;
};

/// A cafeteria table for a grown-up, who pays for its own meal and for its child's at the child's seat beside it,
/// once both have eaten, and then leaves with the child.
class JanitorPatientTreatment final : public EateryTreatment {
public:
    Ref<ChildJanitorPatientTreatment> m_ChildJanitorPatientTreatment;

private:
    Routine LastHealhPacient() override;
};

/// The child's seat at a cafeteria table: it orders its own meal, which its parent pays for.
class ChildJanitorPatientTreatment final : public EateryTreatment {
private:
    Routine LastHealhPacient() override;
};

/// Beside a cafeteria seat: it seats the guest's child, if one came, at the child's seat, and a second later both
/// tables take their orders and the pad pops in.
class ActivateEateryRecept : public Component {
public:
    Ref<JanitorPatientTreatment> m_JanitorPacientTreatment;
    Ref<ChildJanitorPatientTreatment> m_JanitorChildPacientTreatment;
    Required<AiPatientActivitie> m_ParientActivitie;
    Ref<AiPatientActivitie> m_ChildActivitie;
    Ref<GameObject> m_RugPlane;

    void ActivatePacientTreatment();
};

}  // namespace velmora
