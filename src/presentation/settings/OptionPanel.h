#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace velmora {

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

/// The options pop-up. The three switches themselves belong to the game state.
class OptionPanel : public Component {
public:
    /// A switch was flipped and is to be saved.
    static inline Event<> OnSave;

    Required<GameObject> m_OptionPanel;
    Required<ui::CanvasGroup> m_Background;
    Required<ui::Image> m_SoundButton;
    Required<ui::Image> m_MusicButton;
    Required<ui::Image> m_HapticButton;
    ui::Sprite m_ButtonOnSprite;
    ui::Sprite m_ButtonOffSprite;
    Required<ui::Text> m_VersionLabel;

    void ActivatePanel();
    void DiActivatePanel();

    void SoundButton();
    void MusicButton();
    void HapticButton();

    // Each shows the switch as the game state has it; sound and music are applied too.
    void RestoreSoundBool();
    void RestoreMusicBool();
    void RestoreHapticBool();

private:
    void ShowSwitch(ui::Image& button, bool on) const;
};

}  // namespace velmora
