/*
 * Shows the debug switches and passes their presses on. A press on ads, video rewards or speed
 * raises an event, and then ShowSwitches reads the flags back from the game state, so the
 * listeners must have flipped the flag before Raise returns. The banner switch and the palette
 * index are kept in the panel itself. Each refresh also applies the time scale.
 */
#include "presentation/debug/DebugPanel.h"

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/AdBannerManager.h"

namespace velmora {
namespace {

constexpr Color kOnColor = Color::Hex(0x5FCB52);
constexpr Color kOffColor = Color::Hex(0xEF4B4B);
constexpr float kIncreasedTimeScale = 3;

void ShowSwitch(ui::Image& button, ui::Text& label, bool on, const char* onText, const char* offText) {
    button.color = on ? kOnColor : kOffColor;
    label.SetText(on ? onText : offText);
}

void TintAll(const GameObject* scenery, Color tint) {
    if (!scenery) return;
    for (MeshRenderer* renderer : scenery->GetComponentsInChildren<MeshRenderer>()) renderer->material().color = tint;
}

}  // namespace

void DebugOnOFf::OnCreate() {
    if (Tunables().ActivateDebug == 0) gameObject().SetActive(false);
}

void DebugPanel::OnFirstFrame() {
    // The registered one: the banners may have switched themselves off already, and then cannot be found.
    m_AdBannerManager = AdBannerManager::Instance();
    ShowSwitches();
}

void DebugPanel::OnAdDisableEnable() {
    m_OnAdDisableEnable.Raise();
    ShowSwitches();
}

void DebugPanel::OnVideoRewardDisableEnable() {
    m_OnVideoRewardDisableEnable.Raise();
    ShowSwitches();
}

void DebugPanel::OnIncreaseProjectSpeedDisableEnable() {
    m_OnProjectTimeIncreaseDisableEnable.Raise();
    ShowSwitches();
}

void DebugPanel::ChangeBannerAd() {
    m_BannerAd = !m_BannerAd;
    if (m_AdBannerManager) {
        if (m_BannerAd) {
            m_AdBannerManager->EnableAdBanners();
        } else {
            m_AdBannerManager->DisableAdBanners();
        }
    }
    ShowSwitches();
}

void DebugPanel::ButtonChangePalleteGame() {
    if (m_Textures.empty()) return;
    // Advances before tinting, so with three palettes the presses show 1, 2, 0. The check above
    // keeps an empty list from causing a division by zero.
    m_PalleteIndex = (m_PalleteIndex + 1) % m_Textures.size();
    TintAll(m_GroundMaterial, m_Textures[m_PalleteIndex].m_GroundTexture);
    TintAll(m_ColorPalateMaterial, m_Textures[m_PalleteIndex].m_ColorPalleteMaterial);
}

void DebugPanel::ShowSwitches() {
    const GameManager& game = *GameManager::Instance();
    // The game state stores this and the video reward switch as disabled flags, hence the
    // negation: a false flag shows as on.
    ShowSwitch(*m_ButtonNoAds, *m_TextNoAds, !game.m_IsAdShowDisable, "ADS ON", "ADS OFF");
    ShowSwitch(*m_ButtonRewardVIdeoDisable, *m_TextVideoRewardDisableText, !game.m_IsRewardVideoDisable,
               "VIDEO REWARD On", "VIDEO REWARD OFF");
    ShowSwitch(*m_ButtonBannerDisable, *m_TextBannerAd, m_BannerAd, "AD BANNERS ON", "AD BANNERS OFF");
    ShowSwitch(*m_ButtonIncreaseProjectSpeed, *m_IncreaseProjectSpeedText, game.m_IsProjectTimeIncrease,
               "RELEASE DAY MODE ON", "RELEASE DAY MODE OFF");
    // Set on each refresh, so a press of any switch here puts the scale back to 3 or 1, whatever
    // it was.
    Time::SetScale(game.m_IsProjectTimeIncrease ? kIncreasedTimeScale : 1);
}

}  // namespace velmora
