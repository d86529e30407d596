#pragma once

#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class Animator;

/// A sleep bed. Once its pills are in, the patient sleeps five seconds and wakes two later, healed; it pays as it
/// walks off, and leaves the bed dirty.
class SleepingPatientTreatment final : public TreatmentSpot {
public:
    SleepingPatientTreatment() { m_PatientTreatmentType = PatientTreatmentType::SleepingPatient; }

    Required<Animator> m_Animator;
    Ref<ParticleSystem> m_ZParticalSystemHealh;

private:
    Routine LastHealhPacient() override;
};

}  // namespace velmora
