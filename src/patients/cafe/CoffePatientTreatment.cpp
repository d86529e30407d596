/*
 * Runs a table order from the guest sitting down to the bill. ActivateDonutRecept opens the table
 * after a delay, OrderTreatment gives the guest an order and shows each item as it lands, and the
 * coffee table's final step handles the meal, payment and departure. Derived tables supply the
 * places and objects through virtual methods.
 */
#include "patients/cafe/CoffePatientTreatment.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "production/items/Medicine.h"

namespace velmora {
namespace {

constexpr float kOrderAfterSeconds = 1;
constexpr float kMealSeconds = 5;
constexpr std::string_view kEating = "SpetcialLoop";

}  // namespace

void OrderTreatment::OnOpened() {
    AiPatientController& guest = patient();
    guest.FollowRecept(false);
    guest.m_PacientRecept->SetMedicineTypeWasNeeded(MedicineType::CofeCup);
    // The same fixed key is used for each guest, whatever they were treated for.
    guest.SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
    guest.m_PacientRecept->PlaceLabelAt(*m_ReceptPosition);
}

Pose OrderTreatment::LandingPlace(const Medicine& medicine) {
    // Anything that is not this table's drink lands at the food place, so all foods share one
    // spot.
    return (medicine.m_MedicineType == drink_ ? DrinkPlace() : FoodPlace()).worldPose();
}

void OrderTreatment::OnItemLanded(Medicine& medicine) {
    // The table's own object is switched on before the base handles the landed item; a kind with
    // no object is simply not shown.
    if (GameObject* shown = Shown(medicine.m_MedicineType)) shown->SetActive(true);
    TreatmentSpot::OnItemLanded(medicine);
}

void OrderTreatment::ClearTable() const {
    for (GameObject* shown : TableObjects()) {
        if (shown) shown->SetActive(false);
    }
}

GameObject* CoffePatientTreatment::Shown(MedicineType kind) const {
    using enum MedicineType;
    return kind == CofeCup           ? m_Coffe.get()
           : kind == DonutChocolate  ? m_DonutChocolate.get()
           : kind == DonutStrawberry ? m_DonutStrawberry.get()
                                     : nullptr;
}

std::vector<GameObject*> CoffePatientTreatment::TableObjects() const {
    return {m_Coffe.get(), m_DonutChocolate.get(), m_DonutStrawberry.get()};
}

Routine CoffePatientTreatment::LastHealhPacient() {
    // Held in a Ref because the guest is needed again after the five-second pause.
    const Ref<AiPatientController> guest = &patient();
    Celebrate();
    guest->m_Animator->SetBool(kEating, true);
    co_await Seconds(kMealSeconds);

    Pay(guest->m_PacientRecept->ReturnCost(), nullptr);
    guest->m_Animator->SetBool(kEating, false);
    // Cleared before the table closes, so that the next guest does not find the last meal on it.
    ClearTable();
    m_HealthyPacient.Raise(*guest);
    guest->Discharge();
    Close();
}

void ActivateDonutRecept::ActivatePacientTreatment() {
    // Order and pad wait in one delayed call, so they appear together.
    After(kOrderAfterSeconds, [this] {
        if (m_PacientTreatment) m_PacientTreatment->ActivatePacientTreatment();
        if (m_RugPlane) PopIn(*m_RugPlane);
    });
}

void ActivateDonutRecept::OffRugPlane() {
    if (m_RugPlane) PopOut(*m_RugPlane);
}

}  // namespace velmora
