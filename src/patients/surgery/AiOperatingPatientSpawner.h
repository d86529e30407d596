#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

class AiMedicalStretcherSpawner;
class AiPatientReceiverSpawner;
class EmptyOperationBed;

/// Brings the operating room's patients up in the elevator, each on a stretcher pushed by a porter to the pre-op bed
/// that asked for it. Requests made together are served 5 s apart. One per floor.
class AiOperatingPatientSpawner : public Component {
public:
    static constexpr float kArrivalSpacing = 5;

    Required<AiPatientReceiverSpawner> m_AiPatientReceiverSpawner;
    Required<AiMedicalStretcherSpawner> m_AiMedicalStretcherSpawner;
    /// The surgery diseases with their severity; the first is the fallback.
    std::vector<PatientType> m_DeseasesTypes;

    void SpawnOperatingPatient(EmptyOperationBed& bed);
    /// The first, in random order, that is just introduced or unlocked; else the first of the list.
    PatientType ReturnDeseasesType();

private:
    void Arrive(EmptyOperationBed& bed);

    /// Until the next arrival may come.
    float delay = 0;
};

}  // namespace velmora
