/*
 * Brings a seat its patients: it makes the first request, after a delay if one is set, and opens
 * the station for each patient sent here; later requests are left to the derived station.
 */
#include "patients/stations/SeatStation.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"

namespace velmora {
namespace {

constexpr float kAtSeatRadius = 0.5f;

}  // namespace

void SeatStation::OnFirstFrame() {
    StartRoutine(FirstRequest());
}

Routine SeatStation::FirstRequest() {
    if (firstRequestSeconds_ > 0) co_await Seconds(firstRequestSeconds_);
    MovePatientToDiagnoze();
}

void SeatStation::ActivateTherapyZone(AiPatientController& patient) {
    StartRoutine(Settle(patient));
}

Routine SeatStation::Settle(Ref<AiPatientController> patient) {
    co_await patient->Settles(kAtSeatRadius, settleSeconds_);
    // Opening after the wait keeps the service from starting on a patient who is still on the way.
    Open();
}

AiPatientController* SeatStation::occupant() const {
    return m_PatientActivitie->occupant();
}

}  // namespace velmora
