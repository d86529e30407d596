/*
 * Switches a spot's treatment on, either at once or after its patient has settled, and swaps the
 * waiting label for the optional pop-in object.
 */
#include "patients/treatment/ActivateRecept.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/treatment/TreatmentSpot.h"
#include "presentation/labels/ShowWaitingUI.h"

namespace velmora {
namespace {

constexpr float kAtSeatRadius = 0.5f;

}  // namespace

void ActivateRecept::ActivatePacientTreatment() {
    if (m_ShowWaitingUi) {
        m_ShowWaitingUi->DisableLabel();
        m_ShowWaitingUi->gameObject().SetActive(false);
    }
    m_PacientTreatment->ActivatePacientTreatment();
    if (m_RugPlane) PopIn(*m_RugPlane);
}

void ActivateRecept::OffRugPlane() {
    if (m_RugPlane) PopOut(*m_RugPlane);
}

Routine ActivateRecept::OnceSeated(Ref<AiPatientController> patient, float seconds) {
    // Looked up before the wait, so the treatment starts at the spot the patient held then. The
    // patient must already have a spot with this component on its object.
    const Ref<ActivateRecept> relay = patient->ReturnPacientActivitie()->GetComponent<ActivateRecept>();
    co_await patient->Settles(kAtSeatRadius, seconds);
    relay->ActivatePacientTreatment();
}

}  // namespace velmora
