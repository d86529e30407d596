#pragma once

#include "engine/core/Event.h"

namespace velmora {

class Transform;

/// What pads, crates, dirt piles and worker upgrades pay out. The counts rise at once; icons then fly from the place.
struct StepRewards {
    static constexpr int kStars = 5;
    static constexpr int kExperience = 5;

    static inline Event<Transform&> m_GiveStars;
    static inline Event<Transform&> m_GiveXp;
    static inline Event<> m_IncreaseStarCount;
    static inline Event<> m_IncreaseXPPlayerCount;

    static void GrantStars(Transform& from) {
        m_GiveStars.Raise(from);
        m_IncreaseStarCount.Raise();
    }

    static void GrantExperience(Transform& from) {
        m_GiveXp.Raise(from);
        m_IncreaseXPPlayerCount.Raise();
    }
};

}  // namespace velmora
