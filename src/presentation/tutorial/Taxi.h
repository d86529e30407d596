#pragma once

#include "engine/core/Component.h"

namespace velmora {

class CameraHolder;
class SplineFollower;

/// The first-play intro: a taxi brings the player to the hospital, with the camera following, and drives off.
class Taxi : public Component {
public:
    /// The ride begins, and the character is to be hidden.
    static inline Event<> m_DisableCharacterTutorial;
    /// The character is to be shown at this drop-off point.
    static inline Event<Transform&> m_EnableCharacterTutorial;

    Required<SplineFollower> m_SplineFollower;
    Required<Transform> m_PlayerSpawnTransform;
    float m_MovingSpeed = 8;
    /// The fraction of the path past which the taxi stops.
    float m_PlayerSpawnPosition = 0.5f;

    void TaxiMovementActivation();

private:
    enum class Leg { Parked, Arriving, DroppingOff, Leaving };

    void OnCreate() override;
    void OnPhysicsStep() override;

    Routine DropOff();

    Ref<CameraHolder> m_CameraHolder;
    Leg leg_ = Leg::Parked;
};

}  // namespace velmora
