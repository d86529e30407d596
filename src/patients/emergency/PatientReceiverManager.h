#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class AiPatientReceiverPickUp;

/// Where the stretcher crew finds its work.
class PatientReceiverManager : public Component {
public:
    /// Claims the first stretcher on offer that no crew member has claimed, or answers none.
    AiPatientReceiverPickUp* ReturnAiPatientReceiver();

private:
    void OnEnable() override;

    std::vector<Ref<AiPatientReceiverPickUp>> m_PatientReceiverPickUp;
};

}  // namespace velmora
