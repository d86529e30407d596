#pragma once

#include <vector>

#include "production/items/MedicineType.h"

namespace velmora {

enum class DeseasesType { Simple, Hard };

/// A disease, named by the medicine that cures it.
struct PatientType {
    MedicineType m_MedicineType{};
    DeseasesType m_DeseasesType = DeseasesType::Simple;
};

/// One line of a prescription.
struct MedicineRequirement {
    MedicineType m_MedicineType{};
    int m_MedicineNeeded = 0;
    int m_MedicineGive = 0;
    /// How many a carrying worker has already fetched for this line.
    int m_MedicineAiTake = 0;

    int missing() const { return m_MedicineNeeded - m_MedicineGive; }
};

/// A prescription. Tables hold templates; a patient holds a copy.
struct PacientTreatmentRecept {
    std::vector<MedicineRequirement> m_Medicine;
    DeseasesType m_DeseasesType = DeseasesType::Simple;
    int m_ReceptWieght = 1;
};

}  // namespace velmora
