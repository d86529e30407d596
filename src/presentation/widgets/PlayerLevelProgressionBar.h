#pragma once

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The HUD bar of the player's experience level. It hides itself when the level display is switched off.
class PlayerLevelProgressionBar : public Component {
public:
    Required<ui::Image> m_Slider;
    Required<ui::Text> m_LevelText;
    /// The points of the level shown.
    float MaxSum = 0;

    void SetProgressionBar(int bar, int max);
    void SetLevel(int level);

private:
    void OnCreate() override;
};

}  // namespace velmora
