#include "patients/prosthesis/ProthesisRoomManager.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientController.h"
#include "patients/prosthesis/ProthesisDiagnoze.h"

namespace velmora {
namespace {

constexpr float kAtStationRadius = 0.5f;
constexpr float kSettleSeconds = 4;

}  // namespace

void ProthesisRoomManager::StartMoveInProthesisRoom(AiPatientActivitie& spot, ProthesisDiagnoze& station) {
    StartRoutine(MoveInProthesisRoom(spot, station));
}

Routine ProthesisRoomManager::MoveInProthesisRoom(Ref<AiPatientActivitie> spot, Ref<ProthesisDiagnoze> station) {
    PacientList head;
    co_await CallNext(head);
    const Ref<AiPatientController> patient = head.m_AiPatientController;
    patient->MoveOnTo(*spot);
    co_await patient->Settles(kAtStationRadius, kSettleSeconds);
    station->ActivatePatientOperation();
}

}  // namespace velmora
