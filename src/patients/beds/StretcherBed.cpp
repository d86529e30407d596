/*
 * Lifts a patient from a stretcher into a bed and tells the derived bed when the patient lies
 * there.
 */
#include "patients/beds/StretcherBed.h"

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"

namespace velmora {
namespace {

constexpr float kLiftHeight = 1;
constexpr float kLiftSeconds = 1.5f;

}  // namespace

void StretcherBed::SetBedActivitieToAiCharacter(AiPatientController& patient) {
    patient.SetInterenctiveEmergencyPatient(*m_AiPatientActivitie, true);
    // The spot is taken before the lift, so nobody else is given it during the movement.
    m_AiPatientActivitie->EnvironmentUsingStarts(patient);

    const Transform& place = *m_AiPatientActivitie->m_StartInteractivePosition;
    Transform& body = patient.transform();
    tween::Kill(body);
    tween::Jump(body, place.position(), kLiftHeight, 1, kLiftSeconds);
    // The turn lasts as long as the jump, so its end also marks the landing.
    tween::Rotate(body, place.rotation(), kLiftSeconds).OnComplete([this, &patient] { OnLaidIn(patient); });
}

}  // namespace velmora
