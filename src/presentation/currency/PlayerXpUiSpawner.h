#pragma once

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace velmora {

class Camera;

/// Keeps the experience icons that are not in flight. The list grows as needed.
class PlayerXpUiPooler : public Component {
public:
    Prefab m_XpUI;

    /// An inactive icon.
    GameObject& SpawnUI();
    GameObject& SpawnXpUI() { return SpawnUI(); }
    void ReturnToPool(GameObject& icon);

private:
    void OnCreate() override;

    GameObject& CreateIcon();

    std::deque<Ref<GameObject>> m_UiXpList;
};

/// Flies five experience icons from whatever was just bought to the HUD's level bar. Idle while the level display
/// is switched off.
class PlayerXpUiSpawner : public Component {
public:
    /// Raised for each icon that lands: one point on the bar.
    static inline Event<> IncreaseUIXpPlayer;

    Required<PlayerXpUiPooler> m_PlayerXpUiPooler;
    /// Where icons land; its parent is punched at each landing.
    Required<Transform> m_MovePosition;

    void GiveXp(const Transform& from);

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void Launch(const Vec3& position, float delay);
    void Land(GameObject& icon);

    /// The scene's camera, through which the bought object is seen.
    Ref<Camera> m_MainCamera;
    RandomStream scatter_;
};

}  // namespace velmora
