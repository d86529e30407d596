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

void CoffePatientTreatment::OnOpened() {
    AiPatientController& guest = patient();
    guest.FollowRecept(false);
    guest.m_PacientRecept->SetMedicineTypeWasNeeded(MedicineType::CofeCup);
    guest.SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
    guest.m_PacientRecept->PlaceLabelAt(*m_ReceptPosition);
}

Pose CoffePatientTreatment::LandingPlace(const Medicine& medicine) {
    const bool cup = medicine.m_MedicineType == MedicineType::CofeCup;
    return (cup ? m_CoffeMovingPosition : m_DonutMovingPosition)->worldPose();
}

void CoffePatientTreatment::OnItemLanded(Medicine& medicine) {
    using enum MedicineType;
    const MedicineType type = medicine.m_MedicineType;
    GameObject* shown = type == CofeCup           ? m_Coffe.get()
                        : type == DonutChocolate  ? m_DonutChocolate.get()
                        : type == DonutStrawberry ? m_DonutStrawberry.get()
                                                  : nullptr;
    if (shown) shown->SetActive(true);
    TreatmentSpot::OnItemLanded(medicine);
}

void CoffePatientTreatment::ClearTable() const {
    for (GameObject* shown : {m_Coffe.get(), m_DonutChocolate.get(), m_DonutStrawberry.get()}) {
        if (shown) shown->SetActive(false);
    }
}

Routine CoffePatientTreatment::LastHealhPacient() {
    const Ref<AiPatientController> guest = &patient();
    Celebrate();
    guest->m_Animator->SetBool(kEating, true);
    co_await Seconds(kMealSeconds);

    Pay(guest->m_PacientRecept->ReturnCost(), nullptr);
    guest->m_Animator->SetBool(kEating, false);
    ClearTable();
    m_HealthyPacient.Raise(*guest);
    guest->Discharge();
    Close();
}

void ActivateDonutRecept::ActivatePacientTreatment() {
    After(kOrderAfterSeconds, [this] {
        if (m_PacientTreatment) m_PacientTreatment->ActivatePacientTreatment();
        if (m_RugPlane) PopIn(*m_RugPlane);
    });
}

void ActivateDonutRecept::OffRugPlane() {
    if (m_RugPlane) PopOut(*m_RugPlane);
}

}  // namespace velmora
