#pragma once

#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class Animator;

/// The plaster's removal at a plaster bed. Each item handed over shows at the bed and plays its clip there; once the
/// plaster is off the patient pays and stays in the bed until a training position is free.
class RebilitationTreatment : public TreatmentSpot {
public:
    /// Plays the clip that each item names.
    Ref<Animator> m_Animator;

private:
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;
};

}  // namespace velmora
