/*
 * Queues the requests of the pre-op beds and stages each arrival at the elevator. The shared delay
 * grows with each request and shrinks as each one is served. An arrival builds a patient, a
 * stretcher and a crew, lays the patient on the stretcher, and only then sends the crew off to the
 * bed.
 */
#include "patients/surgery/AiOperatingPatientSpawner.h"

#include <algorithm>

#include "engine/Gameplay.h"
#include "patients/agent/AiPatientActivitie.h"
#include "patients/agent/AiPatientController.h"
#include "patients/agent/HospitalExits.h"
#include "patients/agent/PatientPools.h"
#include "patients/emergency/AiMedicalStretcherSpawner.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/ElevatorCrew.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/surgery/EmptyOperationBed.h"

namespace velmora {
namespace {

/// A stretcher stands this high over the floor point it is placed on.
constexpr float kStretcherLift = 0.7f;

}  // namespace

void AiOperatingPatientSpawner::SpawnOperatingPatient(EmptyOperationBed& bed) {
    // Three requests made together from a zero delay are set for 0, 5 and 10 seconds, and each
    // takes its own 5 seconds off again when it comes due.
    After(delay, [this, bed = Ref(bed)] {
        delay = std::max(0.0f, delay - kArrivalSpacing);
        // A bed that has gone by then gets nobody, but its share of the delay has already been
        // given back.
        if (bed) Arrive(*bed);
    });
    delay += kArrivalSpacing;
}

PatientType AiOperatingPatientSpawner::ReturnDeseasesType() {
    return MedicineManager::Instance()->ReturnDeseasesType(m_DeseasesTypes);
}

void AiOperatingPatientSpawner::Arrive(EmptyOperationBed& bed) {
    const ElevatorOutInPositions& elevator = *ElevatorOutInPositions::Instance();
    AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    ElevatorCrew& crew = m_AiPatientReceiverSpawner->SpawnAiOperatingPatientCharacter();
    const PatientType disease = ReturnDeseasesType();

    AiPatientActivitie& stretcher = m_AiMedicalStretcherSpawner->SpawnMedicalStretcher(MedicalStretcherType::Orange);
    const Transform& door = elevator.ReturnOutMovePosition();
    stretcher.transform().SetPosition(door.position() + kUp * kStretcherLift);
    stretcher.transform().SetRotation(door.rotation());
    stretcher.gameObject().SetActive(true);

    // The two elevator points swap the roles they have in WaitingRoom: this patient appears at the
    // out point and is given the in point as its exit.
    patient.OnActivateObject(door, elevator.ReturnInMovePosition());
    patient.OnDeseaseActivateCharacter(disease.m_MedicineType, disease.m_DeseasesType);
    stretcher.EnvironmentUsingStarts(patient);
    patient.SetInterenctiveEmergencyPatient(stretcher, false);

    auto& handle = *stretcher.GetComponent<AiPatientReceiverPickUp>();
    // The pick-up point belongs to the stretcher, so it is read only after the stretcher stands at
    // the door.
    crew.transform().PlaceAt(handle.ReturnPickUpPosition());
    crew.ActivatePatientReceiver(handle, bed);
}

}  // namespace velmora
