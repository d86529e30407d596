#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace velmora {

class Camera;

/// The rig that carries the camera: it trails whoever is steered, and makes trips to show something and back.
/// The camera looks at the rig's own position, and the rig has no parent that moves it.
class CameraHolder : public Component {
public:
    Required<Camera> m_Camera;
    float m_CameraMoveTime = 1;
    float m_CameraMoveDelayForward = 0.2f;
    float m_CameraMoveDelayBackward = 0.2f;
    Ease m_CameraMoveEase = Ease::InOutSine;

    /// One step toward the target; nothing during a trip.
    void FollowPlayer(const Transform& target);
    void SetFollowPlayer(bool follow) { m_CameraFollowPlayer = follow; }
    bool following() const { return m_CameraFollowPlayer; }

    /// The trip out. The caller chains CameraBackToPlayer() to the sequence.
    Tween CameraMoveAnimationToPosition(const Transform& target);
    Tween CameraMoveToPosition(const Transform& target, float delay);
    /// The trip back, at whose end following resumes.
    Tween CameraBackToPlayer();

    void RotateCamera(const Vec3& eulerAngles, float seconds);
    /// Eases to a field of view over a second.
    void CameraViewField(float degrees);

private:
    Tween Trip(const Vec3& destination, float seconds, float delay);
    Routine ChangeViewField(float degrees);

    bool m_CameraFollowPlayer = true;
    /// Where the trip out began.
    Vec3 movePosition = kZero;
};

}  // namespace velmora
