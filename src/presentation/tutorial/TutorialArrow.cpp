/*
 * Writes tutorial steps as routines that wait for a condition, show the way, wait for the player's
 * action and complete. The station check leaves both conditions to derived classes, while the
 * medicine step shows the way at once. Steps with an event of their own raise it from PackUp.
 */
#include "presentation/tutorial/TutorialArrow.h"

#include "patients/stations/DoctorDiagnozeManager.h"
#include "presentation/tutorial/Itutorial.h"
#include "production/pickup/MedicineStackHolder.h"

namespace velmora {

Routine TutorialArrow::Teach() {
    // The null check keeps a step without a condition object waiting here.
    co_await Until([this] { return m_ITutorial && m_ITutorial->IsReadyForTutorialActivation(); });
    ShowTheWay(m_DisablePathDrawing);
    co_await Until([this] { return m_ITutorial->IsActionDoneByPlayer(); });
    Complete(m_ShowLock);
}

Routine TutorialStationCheck::Teach() {
    co_await Until([this] { return IsInPlacePatient(); });
    ShowTheWay();
    co_await Until([this] { return IsPatientServed(); });
    Complete();
}

void TutorialStationCheck::PackUp() {
    // The base goes first, so listeners find its packing up already done.
    TutorialStep::PackUp();
    m_DisableObject.Raise();
}

bool TutorialArrowClientCheck::IsInPlacePatient() const {
    return m_DoctorDiagnozeManager->IsPacientReadyForDiagnoze();
}

bool TutorialArrowClientCheck::IsPatientServed() const {
    return m_DoctorDiagnozeManager->IsFirstClient();
}

Routine TutorialArrowClientFirstMedicinePick::Teach() {
    ShowTheWay();
    co_await Until([this] { return m_MedicineStack->ReturnIsNeededMedicine(); });
    Complete();
}

void TutorialArrowGivePill::PackUp() {
    TutorialStep::PackUp();
    disableObjectsEvent.Raise();
}

}  // namespace velmora
