#pragma once

#include <string>

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The HUD bar of the stars collected towards the floor's next level.
class LevelProgressionBar : public Component {
public:
    Required<ui::Image> m_Slider;
    Required<ui::Text> m_LevelText;
    Required<ui::Text> m_StarCountText;
    /// The icon that flips at a level-up.
    Required<Transform> m_StarObject;

    void UpdateProgressionBar(int level, int sum, int sumMax, const std::string& text, bool levelUp);

private:
    struct Reading {
        int level = 0;
        int sum = 0;
        int sumMax = 0;
        std::string text;
    };

    void OnEnable() override;

    Routine FlipStar();
    void ShowStars(const std::string& text, int sum, int goal);

    /// The goal of the level on show.
    int MaxSum = 0;
    /// What to show once the star has flipped; more stars may land meanwhile.
    Reading latest_;
};

}  // namespace velmora
