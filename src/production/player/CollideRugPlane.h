#pragma once

#include "engine/core/Component.h"

namespace velmora {

/// Lights the plain floor pads that the player steps on.
class CollideRugPlane : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace velmora
