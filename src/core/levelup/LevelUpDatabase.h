#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace velmora {

/// What each progression level of a floor gives, by the index of the level completed.
struct LevelUpDatabase {
    struct LevelUpData {
        /// An empty icon leaves its slot's image off.
        ui::Sprite m_RewardSprite;
        std::string m_TextRewardSprite;
        ui::Sprite m_RewardSprite1;
        std::string m_TextRewardSprite1;
        int m_RewardAmount = 0;
        /// Completing it opens the elevator to the next floor.
        bool m_LastLevel = false;
    };

    std::vector<LevelUpData> m_LevelUpData;

    const std::vector<LevelUpData>& ReturnLevelUpData() const { return m_LevelUpData; }
};

}  // namespace velmora
