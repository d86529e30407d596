#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class AdBannerManager;

namespace ui {
class Image;
class Text;
}  // namespace ui

/// On the debug menu's root: switches it off unless the tunables ask for it.
class DebugOnOFf : public Component {
private:
    void OnCreate() override;
};

/// The switches of the debug menu. All but the banners and the palette belong to the game state.
class DebugPanel : public Component {
public:
    /// Models are vertex-coloured, so a palette is a pair of tints.
    struct Textures {
        Color m_GroundTexture;
        Color m_ColorPalleteMaterial;
    };

    // Each asks the game state to flip a switch.
    static inline Event<> m_OnAdDisableEnable;
    static inline Event<> m_OnVideoRewardDisableEnable;
    static inline Event<> m_OnProjectTimeIncreaseDisableEnable;

    Required<ui::Image> m_ButtonNoAds, m_ButtonRewardVIdeoDisable, m_ButtonBannerDisable, m_ButtonIncreaseProjectSpeed;
    Required<ui::Text> m_TextNoAds, m_TextVideoRewardDisableText, m_TextBannerAd, m_IncreaseProjectSpeedText;
    /// What the palettes tint: every mesh below the grounds, and below the building. Either may be none.
    Ref<GameObject> m_GroundMaterial, m_ColorPalateMaterial;
    std::vector<Textures> m_Textures;

    void OnAdDisableEnable();
    void OnVideoRewardDisableEnable();
    void OnIncreaseProjectSpeedDisableEnable();
    void ChangeBannerAd();
    void ButtonChangePalleteGame();

private:
    void OnFirstFrame() override;

    void ShowSwitches();

    Ref<AdBannerManager> m_AdBannerManager;
    std::size_t m_PalleteIndex = 0;
    bool m_BannerAd = true;
};

}  // namespace velmora
