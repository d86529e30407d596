#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// The ticket icons on the HUD that are not in flight.
class MoneyUIPooler : public Component {
public:
    static constexpr int DEFAULT_CAPACITY = 100;

    Prefab m_TicketIcon;
    /// Idle icons beyond this are destroyed when given back.
    int maxPoolSize = 300;

    /// An active icon.
    GameObject& Spawn();
    void Release(GameObject& icon);

private:
    void OnCreate() override;

    std::vector<Ref<GameObject>> idle_;
};

/// Flies ticket icons from the world to the HUD's ticket counter.
class MoneyTicketUiSpawner : public Component {
public:
    Required<MoneyUIPooler> m_MoneyUIPooler;
    /// The counter's icon; its parent is punched at each landing.
    Required<Transform> m_MovePosition;

    /// One icon worth `value` tickets, from where `from` shows on screen, or from around the world's origin. On
    /// landing the tickets go into the wallet, or with `displayOnly` only onto the counter. Answers the turn.
    Tween SpawnTickerUi(const Transform* from, int value, bool randomPosition, float delay, bool displayOnly);

private:
    void Land(GameObject& icon, int value, bool displayOnly);

    RandomStream scatter_;
};

}  // namespace velmora
