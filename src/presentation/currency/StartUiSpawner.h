#pragma once

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace velmora {

/// Keeps the star icons that are not in flight.
class StartUIPooler : public Component {
public:
    Prefab m_UIStar;

    /// An inactive star.
    GameObject& SpawnStarUI();
    void ReturnToPool(GameObject& star);

private:
    void OnCreate() override;

    GameObject& CreateStar();

    std::deque<Ref<GameObject>> m_UiStarList;
};

/// Flies five stars from whatever was just bought to the HUD's star counter.
class StartUiSpawner : public Component {
public:
    /// Raised for each star that lands.
    static inline Event<> IncreaseStars;

    Required<StartUIPooler> m_StarUiPooler;
    /// The counter's icon; its parent is punched at each landing.
    Required<Transform> m_MovePosition;

    void GiveStars(const Transform& from);

private:
    void OnEnable() override;

    void Launch(const Vec3& position, float delay);
    void Land(GameObject& star);

    RandomStream scatter_;
};

}  // namespace velmora
