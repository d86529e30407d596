#pragma once

#include "engine/core/GameObject.h"
#include "patients/stations/IMedicineMachine.h"

namespace velmora {

/// Marks the station on the same object as one that a walking doctor may be given.
class AiDoctorTreatment : public Component {
public:
    IMedicineMachine* ReturnOperation() const { return GetComponent<IMedicineMachine>(); }
};

}  // namespace velmora
