/*
 * Serves a grown-up and, if one came, a child at neighbouring seats, and settles both meals in one
 * payment. ActivateEateryRecept seats the child and opens both tables, each of which runs the
 * shared Eat routine on its own. The parent's table then waits for the child's to finish before it
 * pays and sends the two away, so the child's table only eats and closes.
 */
#include "patients/cafe/JanitorPatientTreatment.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prescriptions/PacientRecept.h"
#include "presentation/widgets/RugPlane.h"

namespace velmora {
namespace {

constexpr float kOrderAfterSeconds = 1;
constexpr float kMealSeconds = 5;
constexpr std::string_view kEating = "SpetcialLoop";

}  // namespace

GameObject* EateryTreatment::Shown(MedicineType kind) const {
    using enum MedicineType;
    return kind == JuiceCup        ? m_Juice.get()
           : kind == EateryBurger  ? m_BurgerObject.get()
           : kind == EateryChicken ? m_ChickenObject.get()
                                   : nullptr;
}

std::vector<GameObject*> EateryTreatment::TableObjects() const {
    return {m_Juice.get(), m_BurgerObject.get(), m_ChickenObject.get()};
}

Routine EateryTreatment::Eat(AiPatientController& guest) {
    // The routine outlives the call that started it, so it keeps its own Ref to the guest across
    // the pause.
    const Ref<AiPatientController> eating = &guest;
    Celebrate();
    if (m_RugPlaneHolder) m_RugPlaneHolder->SetActive(false);
    eating->m_Animator->SetBool(kEating, true);
    co_await Seconds(kMealSeconds);
    eating->m_Animator->SetBool(kEating, false);
    ClearTable();
    m_RugPlane->ResetRugPlane();
}

Routine JanitorPatientTreatment::LastHealhPacient() {
    const Ref<AiPatientController> guest = &patient();
    co_await Eat(*guest);
    // The seat's state is checked once a frame after the parent has eaten. With no seat wired, or
    // one that is not active, the wait ends at once.
    const Ref<ChildJanitorPatientTreatment> seat = m_ChildJanitorPatientTreatment;
    while (seat && seat->IsObjectActivate()) co_await NextFrame();

    int bill = guest->m_PacientRecept->ReturnCost();
    if (AiPatientController* child = guest->ReturnChildController(); child && seat) {
        // The child's meal is billed only if the child still occupies the seat: a parent's 30 and
        // a child's 20 give one payment of 50. Otherwise the bill stays at 30, but the child is
        // still sent after its parent.
        if (AiPatientActivitie* place = seat->m_AiPatientActivitie.get(); place && place->occupant() == child) {
            bill += child->m_PacientRecept->ReturnCost();
            place->EnvironmentUsingFinish();
        }
        child->ActivateEndActivitie();
        child->SetTarget(&guest->ReturnChildFollowPosition());
    }
    // A meal is no treatment: unlike the coffee table, the table tells nobody of a healed patient.
    Pay(bill, nullptr);
    guest->Discharge();
    Close();
}

Routine ChildJanitorPatientTreatment::LastHealhPacient() {
    // The child is neither billed nor released here; the parent's table does both.
    co_await Eat(patient());
    Close();
}

void ActivateEateryRecept::ActivatePacientTreatment() {
    AiPatientController* guest = m_ParientActivitie->occupant();
    AiPatientController* child = guest ? guest->ReturnChildController() : nullptr;
    // A grown-up on its own has nobody at the child's seat to wait for.
    const bool withChild = child && m_ChildActivitie && !m_ChildActivitie->IsUsed();
    if (withChild) {
        m_ChildActivitie->EnvironmentUsingStarts(*child);
        child->ChildUseActivities();
        child->SetInteractiveObject(*m_ChildActivitie, true);
    }
    After(kOrderAfterSeconds, [this, withChild] {
        if (withChild && m_JanitorChildPacientTreatment) m_JanitorChildPacientTreatment->ActivatePacientTreatment();
        if (m_JanitorPacientTreatment) m_JanitorPacientTreatment->ActivatePacientTreatment();
        if (m_RugPlane) PopIn(*m_RugPlane);
    });
}

}  // namespace velmora
