#pragma once

#include "engine/core/GameObject.h"
#include "patients/treatment/IPatientTreatment.h"

namespace velmora {

/// Marks the treatment spot on the same object as one that carrying workers may be given.
class NurseTreatment : public Component {
public:
    IPatientTreatment* ReturnPatientTreatment() const { return GetComponent<IPatientTreatment>(); }
};

}  // namespace velmora
