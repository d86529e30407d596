#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Animator;
class GameManager;
class ParticleSystem;

/// The key that the player carries to a locked room.
class Key : public Component {
public:
    Ref<GameObject> m_Key;
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_ParticalSystem;
    Ref<GameManager> m_GameManager;

    bool IsKeyActivate() const { return m_HaveKey; }
    const Ref<GameObject>& ReturnKey() const { return m_Key; }

    /// Handed over by a finished level.
    void ActivateKey();
    /// On the first play.
    void ActivateKeyAtTutorial();
    /// The key leaves the player for a door.
    void UseKey();
    /// Back on the player, hidden.
    void DisableKey();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool m_HaveKey = false;
    Vec3 m_KeyDefaultPosition = kZero;
    Quat m_Rotation{};
};

}  // namespace velmora
