#pragma once

#include <vector>

#include "core/SingletonBase.h"
#include "patients/emergency/MedicalStretcherType.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

/// Knows which medicines the floor can make so far, and chooses the diseases of new patients among them.
class MedicineManager : public SingletonBase<MedicineManager> {
public:
    std::vector<MedicineType> m_MedicinePickUpPosition;
    std::vector<MedicineType> m_EmergencyDiseasies;
    std::vector<MedicineType> m_SimpleDiseasies;

    void AddTolist(MedicineType type) { m_MedicinePickUpPosition.push_back(type); }
    void AddToDiagnozelist(MedicineType type) { m_EmergencyDiseasies.push_back(type); }
    void AddSimpleDeseaseToList(MedicineType type) { m_SimpleDiseasies.push_back(type); }

    bool IsMedicine(MedicineType type) const;
    /// Whether this is the medicine just introduced. Asking uses the introduction up.
    bool TakeIntroduced(MedicineType type);
    /// Just introduced, which uses the introduction up, or unlocked.
    bool MayPrescribe(MedicineType type) { return TakeIntroduced(type) || IsMedicine(type); }

    /// The disease of a new office patient; the simple list must have an entry.
    MedicineType ReturnSimpleDeasease() const;
    /// The disease of an ambulance patient, preferably one of `types`, which must not be empty.
    MedicineType ReturnRandomDiagnozeAreaDesease(const std::vector<MedicineType>& types,
                                                 MedicalStretcherType stretcher) const;
    /// A random one of a room's diseases that may be prescribed, or else its first.
    PatientType ReturnDeseasesType(const std::vector<PatientType>& diseases);

private:
    void OnEnable() override;
};

}  // namespace velmora
