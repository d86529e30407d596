#pragma once

#include "engine/core/Component.h"
#include "patients/stations/WaitingRoom.h"

namespace velmora {

class ProthesisDiagnoze;

/// The prosthesis room: patients come up in the elevator, wait on its chairs, and are called one at a time to
/// whichever station is free. Its diseases are `m_DeseasesTypes`, the first unlocked or just introduced in random
/// order.
class ProthesisRoomManager : public CallingRoom {
public:
    /// Calls the first waiting patient to the station's spot, once there is one, and opens the station 4 s after
    /// the patient has reached it.
    void StartMoveInProthesisRoom(AiPatientActivitie& spot, ProthesisDiagnoze& station);

private:
    Routine OpenOnceSettled(Ref<AiPatientController> patient, Ref<ProthesisDiagnoze> station);
};

}  // namespace velmora
