#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

/// The prescription table of a station, bed or table. Its first entry is the fallback.
class Recept : public Component {
public:
    std::vector<PacientTreatmentRecept> m_PacientTreatmentRecept;
    bool m_UseWeights = false;

    /// A random entry of that severity whose medicines are all available.
    const PacientTreatmentRecept& ReturnRecept(DeseasesType severity) const;

    /// The first entry whose blanket is available and not in use at the birth ward, or none.
    const PacientTreatmentRecept* ReturnChildRecept(const std::function<bool(MedicineType)>& isBlanketUsed) const;
    /// The entry that asks for the baby swaddled in that blanket, or none.
    const PacientTreatmentRecept* ReturnWomenRecept(MedicineType blanket) const;
    /// The swaddled baby of a blanket's colour; any other kind stands for itself.
    static MedicineType ReturnChildMedicineType(MedicineType blanket);
};

}  // namespace velmora
