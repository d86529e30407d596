#include "patients/stations/ReceptionChair.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"

namespace velmora {

void ReceptionChair::OnUpdate() {
    AiPatientController* visitor = spot->occupant();
    // Each visitor rests the whole while, however long the one before stayed.
    if (visitor != visitor_.get()) {
        visitor_ = visitor;
        seated_ = 0;
    }
    if (!visitor || visitor->ReturnControllState() != AiPatientController::AiControllerStates::LoopActivitie) return;
    seated_ += Time::delta();
    if (seated_ < staySeconds) return;
    seated_ = 0;
    visitor_ = nullptr;
    visitor->Discharge();
}

}  // namespace velmora
