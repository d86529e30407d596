#pragma once

#include "engine/tween/Tween.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

class Medicine;
class Transform;

enum class PatientTreatmentType { Bed, Chair, Music, Art, LegProtheses, ArmtProtheses, SleepingPatient };

/// A treatment spot: a seat, bed or table where a patient waits for the items of its prescription.
class IPatientTreatment {
public:
    virtual PatientTreatmentType ReturnTreatmentType() const = 0;
    /// Takes over an item that has left its carrier's stack, and answers its flight. The caller counts it.
    virtual Tween GiveMedicineToPacient(Medicine& medicine) = 0;
    virtual void DiActivateRugPlane() = 0;
    virtual void ActivateRugPlane() = 0;
    virtual void IncreaseMedineGivedCount(MedicineType type) = 0;
    /// Where a carrying worker stands.
    virtual Transform* ReturnAiMovingPosition() const = 0;
    /// None while nobody is here.
    virtual PacientTreatmentRecept* ReturnPacientRecept() const = 0;
    /// Stays true until the next patient.
    virtual bool IsPatientHealthy() const = 0;
    /// One carrying worker's claim.
    virtual void NurseComing(bool coming) = 0;
    virtual bool IsNurseComing() const = 0;
    /// An item is in flight.
    virtual bool IsMedicineGiving() const = 0;
    /// A patient is being treated here.
    virtual bool IsObjectActivate() const = 0;

protected:
    ~IPatientTreatment() = default;
};

}  // namespace velmora
