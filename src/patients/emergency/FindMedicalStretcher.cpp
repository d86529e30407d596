/*
 * Looks for a stretcher every tenth of a second and withdraws its offer, then waits in the same
 * way for a first-aid area before offering it again. The stretcher found first is kept, and the
 * tutorial step counts as done while that one is being pushed.
 */
#include "patients/emergency/FindMedicalStretcher.h"

#include "engine/Gameplay.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"

namespace velmora {
namespace {

constexpr float kLookAgainSeconds = 0.1f;

}  // namespace

Routine FindMedicalStretcher::OfferOnceThereIsASlot() {
    while (!(m_MedicalStretcherController = FindObject<MedicalStretcherController>()))
        co_await Seconds(kLookAgainSeconds);
    m_MedicalStretcherController->DisablePickUpPosition();
    while (!FindObject<DiagnozeEmptyArea>()) co_await Seconds(kLookAgainSeconds);
    m_MedicalStretcherController->ActivatePickUpPosition();
}

bool FindMedicalStretcher::IsActionDoneByPlayer() const {
    // False until a stretcher has been found.
    return m_MedicalStretcherController && m_MedicalStretcherController->IsPacientPick();
}

}  // namespace velmora
