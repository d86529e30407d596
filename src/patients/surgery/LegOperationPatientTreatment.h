#pragma once

#include <vector>

#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class MeshRenderer;

/// An IV drip over an after-operation bed, which fills and empties once for each bag hung.
class DropperAnim : public Component {
public:
    Required<MeshRenderer> m_MeshRenderer;

    /// Shows the drip, empties it over a second, and hides it full again.
    void ActivateDropper();
};

/// The treatment at an after-operation bed, where a hard case from the operating room gets its drips. Each drip
/// handed over hangs on the stand of its kind; the healed patient pays and gets up, and its bed's clip then marks the
/// bed for cleaning.
class LegOperationPatientTreatment : public TreatmentSpot {
public:
    struct DropperAnimList {
        MedicineType m_MedicineType{};
        Ref<DropperAnim> m_DropperAnim;
    };

    std::vector<DropperAnimList> m_DropperList;

private:
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;
};

}  // namespace velmora
