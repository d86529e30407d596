#include "patients/stations/ReceptionChair.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"

namespace velmora {

void ReceptionChair::OnUpdate() {
    AiPatientController* visitor = spot->occupant();
    if (!visitor || visitor->ReturnControllState() != AiPatientController::AiControllerStates::LoopActivitie) return;
    seated_ += Time::delta();
    if (seated_ < staySeconds) return;
    seated_ = 0;
    visitor->Discharge();
}

}  // namespace velmora
