#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

/// Where stretchers are set down. It holds the next car back until the last stretcher has been taken away.
class EmergencyPacientTakePlace : public Component {
public:
    /// A volume on the road, which the cars stop for.
    Required<GameObject> m_AmbulanceStopCollider;
    /// The size of the box around this object that must be clear of these layers.
    Vec3 m_CheckDistance = kOne;
    LayerMask m_layerMask = 0;

    void ActivateAmbulanceStopCollider();

private:
    void OnUpdate() override;
};

}  // namespace velmora
