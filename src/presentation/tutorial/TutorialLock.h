#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class Animator;
class Box;
class Collider;
class ParticleSystem;
class RugPlane;

/// The first locked door, which the player opens with the key of the first play. It is switched on when the intro
/// begins; the player who comes onto its pad with the key, walking or not, sends the key into the lock.
class TutorialLock : public Component {
public:
    /// Its trigger "Unlock" plays the opening, whose events call UnlockParticalsSpawn() and DisableTutorialLock().
    Required<Animator> m_Animator;
    Ref<RugPlane> m_RugPlane;
    Ref<ParticleSystem> m_UnlockParticals;
    /// The barrier, hidden once open.
    Required<GameObject> m_lock;
    /// The trigger of the door behind, off while the lock is on, so that the door stays shut.
    Ref<Collider> m_DoorCollider;
    /// Where the key goes.
    Required<Transform> m_KeyHolder;
    /// Shown when the intro ends: the pad to stand on.
    Ref<GameObject> m_ActivateLockSpot;
    /// Their labels show once the door is open.
    std::vector<Ref<Box>> m_BoxList;

    /// Opens the lock once.
    void ActivateUnlock();
    void UnlockParticalsSpawn();
    void DisableTutorialLock();

private:
    static constexpr float kKeyFlightSeconds = 1;
    static constexpr float kRugLitSeconds = 0.2f;

    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;

    void ShowLockSpot();

    bool m_Activated = false;
    bool keyOnItsWay_ = false;
};

}  // namespace velmora
