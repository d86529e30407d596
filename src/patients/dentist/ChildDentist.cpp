/*
 * Runs the dentist's chair as a loop: the head pair is called, the chair opens once the child has
 * settled and hands it a recept by its severity, and the operating station treats it. Completion
 * gets the child up at once, while payment, release of the spots and the call for the next pair
 * follow together after a delay.
 */
#include "patients/dentist/ChildDentist.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/children/ChildWaitingRoom.h"
#include "patients/prescriptions/PacientRecept.h"
#include "patients/prescriptions/Recept.h"
#include "patients/treatment/TreatmentSpot.h"

namespace velmora {
namespace {

constexpr float kFirstCallSeconds = 0.25f;

}  // namespace

void DentistOperationTreatment::OnOpened() {
    AiPatientController& child = patient();
    child.SetRecept(m_Recept->ReturnRecept(child.ReturnDeseasesType()));
    child.PinReceptToSpot();
}

void DentistOperation::OnFirstFrame() {
    After(kFirstCallSeconds, [this] { MovePatientToDiagnoze(); });
}

void DentistOperation::MovePatientToDiagnoze() {
    m_ChildDentistManager->StartMoveIntoChildTherapyRoom(
        *m_ParentActivitie, *m_ChildActivitie, kSettleSeconds,
        [chair = Ref<DentistOperationTreatment>(m_DentistOperationTreatment.get())] {
            chair->ActivatePacientTreatment();
        });
}

void DentistOperation::OnServiceComplete() {
    const Ref<AiPatientController> child = m_ChildActivitie->occupant();
    const Ref<AiPatientController> parent = m_ParentActivitie->occupant();
    // The cost is taken now and copied into the callback, which runs 3 seconds later.
    const int cost = child->m_PacientRecept->ReturnCost();
    if (parent) ChildHealed(*parent, *child);
    DisableObject();
    After(kPayAfterSeconds, [this, cost] {
        if (m_CostumerTips) m_CostumerTips->ClientPay(1, cost);
        // Raised even when no money object is set, so the heal counts without a payment.
        TreatmentSpot::m_PatientHealed.Raise();
        ReleasePair(*m_ParentActivitie, *m_ChildActivitie);
        MovePatientToDiagnoze();
    });
}

}  // namespace velmora
