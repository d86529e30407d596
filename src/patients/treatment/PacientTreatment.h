#pragma once

#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

/// A treatment chair or ward bed: its patient pays with the last item, and gets up half a second later.
class PacientTreatment : public TreatmentSpot {
protected:
    Routine LastHealhPacient() override;
};

}  // namespace velmora
