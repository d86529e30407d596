/*
 * Keeps a line of visitors at the desk and serves it from the front. ActivateClients fills the
 * line up to its last place and then ends; ClientService runs the timer for the first visitor, and
 * ServeFirstInLine takes the fee, sends that visitor to a seat, moves the others up and restarts
 * the arrivals if they had stopped.
 */
#include "patients/stations/ReceptionDeskManager.h"

#include "core/money/ClientPayMoney.h"
#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitiesManager.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/PatientPools.h"
#include "presentation/audio/Sounds.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/widgets/UIBarTimer.h"

namespace velmora {
namespace {

constexpr int kBillsPerFee = 2;

}  // namespace

void ReceptionDeskManager::OnCreate() {
    m_InteractiveActivitiesManager = FindObject<AiPatientActivitiesManager>();
    m_Label = LabelManager::Instance()->ReturnHiddenLabel(m_LabelEnum, *m_LabelPosition);
    m_CostumerServiceTimer = m_Label->GetComponent<UIBarTimer>();
}

void ReceptionDeskManager::SpawnCLients() {
    // Only one loop may run: each picks a place by the line's length after its wait, and a second
    // loop could fill the last place in that time and push the index past the end.
    if (!arrivals_.running()) arrivals_ = StartRoutine(ActivateClients());
}

Routine ReceptionDeskManager::ActivateClients() {
    Transform& door = m_ClientSpawnPosition ? *m_ClientSpawnPosition : transform();
    while (m_AiControllers.size() < m_WaitingPositions.size()) {
        co_await RealSeconds(m_ClientSpawnTime);
        AiPatientController& visitor = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
        visitor.OnActivateObject(door, door);
        // The length is read after the wait: if 4 stood in line and one was served meanwhile, the
        // newcomer gets index 3, right behind the others.
        visitor.SetTarget(m_WaitingPositions[m_AiControllers.size()]);
        m_AiControllers.emplace_back(visitor);
    }
}

AiPatientActivitie* ReceptionDeskManager::FreeSeat() const {
    using enum ActivitiesObjectEnum;
    AiPatientActivitie* room = m_InteractiveActivitiesManager->ReturnInteractiveObject(Patient_Room_);
    return room ? room : m_InteractiveActivitiesManager->ReturnInteractiveObject(Waiting_At_Patient_Room_Chair);
}

bool ReceptionDeskManager::CanServe() const {
    return !m_AiControllers.empty() && m_AiControllers.front()->IsTargetNull() && FreeSeat();
}

void ReceptionDeskManager::ClientService(float seconds) {
    // A visitor still walking up, or a lack of seats, only pauses the service; the elapsed time is
    // kept.
    if (!CanServe()) return;
    // The time is tested before it grows: with 2 seconds to fill and frames of 0.5, four steps
    // reach 2 and the fifth serves.
    if (m_ClientServiceTime >= seconds) {
        // A desk whose arrivals had stopped starts them again and goes straight on with the next service.
        const bool arriving = arrivals_.running();
        ServeFirstInLine();
        if (arriving) return;
    }
    m_CostumerServiceTimer->IncreaseTimerFillAmount(m_ClientServiceTime / seconds);
    m_ClientServiceTime += Time::delta();
}

// Needs CanServe to have passed in the same step, as both the front visitor and the seat are used
// unchecked. With the default cost the fee is 2 bills of 5, so 10. The line must be shortened
// before SpawnCLients, or a full line would end the new arrivals at their first test.
void ReceptionDeskManager::ServeFirstInLine() {
    if (m_ClientPayMoney) m_ClientPayMoney->ClientPay(m_Cost, kBillsPerFee);
    m_FirstClientPaid = true;

    m_AiControllers.front()->WalkTo(*FreeSeat());
    m_AiControllers.pop_front();
    for (std::size_t place = 0; place < m_AiControllers.size(); ++place) {
        m_AiControllers[place]->SetTarget(m_WaitingPositions[place]);
    }
    m_ClientServiceTime = 0;
    m_CostumerServiceTimer->ResetFillAmountImage();
    SpawnCLients();
}

void ReceptionDeskManager::EnableCostumerServiceTimerImage() {
    m_Label->gameObject().SetActive(true);
    The::Sounds().customerServiceTimerStart.Play();
}

void ReceptionDeskManager::DisableCostumerServiceTimerImage() {
    m_Label->gameObject().SetActive(false);
    The::Sounds().customerServiceTimerStop.Play();
}

}  // namespace velmora
