#pragma once

#include "patients/agent/AiPatientActivitie.h"

namespace velmora {

/// The floor's extra stops, such as toilets and tables, of which a healed patient takes one on the way out.
class AiPatientAdditionalActivities : public Component {
public:
    /// A random free one, or none.
    AiPatientActivitie* ReturnAdditionalActivitie() const;

private:
    void OnEnable() override;

    SpotList m_PatientRoomActivitie;
};

}  // namespace velmora
