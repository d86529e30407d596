#pragma once

#include "patients/agent/AiPatientActivitie.h"

namespace velmora {

/// The floor's room spots, to which the reception desk sends its patients.
class AiPatientActivitiesManager : public Component {
public:
    /// The first free and usable spot of that kind, in the order they announced themselves; or none.
    AiPatientActivitie* ReturnInteractiveObject(ActivitiesObjectEnum kind) const;

private:
    void OnEnable() override;

    SpotList spots_;
};

}  // namespace velmora
