/*
 * Links a prosthesis station to the waiting room: a patient is called to the station's spot, and
 * the station opens only once that patient has settled there.
 */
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
    // The callback may run long after this call, so it holds the station by Ref.
    CallTo(spot, [this, station = Ref(station)](AiPatientController& patient) {
        StartRoutine(OpenOnceSettled(patient, station));
    });
}

Routine ProthesisRoomManager::OpenOnceSettled(Ref<AiPatientController> patient, Ref<ProthesisDiagnoze> station) {
    co_await patient->Settles(kAtStationRadius, kSettleSeconds);
    station->ActivatePatientOperation();
}

}  // namespace velmora
