#pragma once

#include "patients/stations/ServiceStation.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientController;

/// A station that is a patient's own bed or chair: it hides between patients, asks its room for the next one, and
/// opens once that one has settled. Its service takes its time whoever serves.
class SeatStation : public ClockStation {
public:
    /// The bed or chair; its occupant is the patient served here.
    Required<AiPatientActivitie> m_PatientActivitie;

    /// Asks the room for the next patient.
    virtual void MovePatientToDiagnoze() = 0;
    /// Opens for the patient just sent here, once it has settled.
    void ActivateTherapyZone(AiPatientController& patient);
    /// The patient lying or sitting here, if any.
    AiPatientController* occupant() const;

protected:
    /// How long a patient settles before the station opens, and how long the station waits before its first request.
    SeatStation(float settleSeconds, float firstRequestSeconds)
        : settleSeconds_(settleSeconds), firstRequestSeconds_(firstRequestSeconds) {}

    void OnFirstFrame() override;

private:
    Routine FirstRequest();
    Routine Settle(Ref<AiPatientController> patient);

    float settleSeconds_;
    float firstRequestSeconds_;
};

}  // namespace velmora
