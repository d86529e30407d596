/*
 * Opens and closes the options panel and flips three settings held by the game state. Each button
 * takes the same path: Flip changes the setting and raises OnSave, then the matching Restore
 * method reads it back and redraws the switch, for sound and music also passing it to the sound
 * system. The joystick is disabled while the panel is open.
 */
#include "presentation/settings/OptionPanel.h"

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "presentation/audio/Sounds.h"
#include "presentation/settings/HapticFeedback.h"
#include "presentation/widgets/PanelPopIn.h"

namespace velmora {
namespace {

void EnableJoystick(bool enabled) {
    if (auto* joystick = FindObject<ui::FloatingJoystick>()) joystick->SetEnabled(enabled);
}

void Flip(bool& setting) {
    // The reference points into the game state, so listeners of OnSave already find the new value
    // there.
    setting = !setting;
    OptionPanel::OnSave.Raise();
}

}  // namespace

void OptionPanel::ActivatePanel() {
    EnableJoystick(false);
    m_Background->gameObject().SetActive(true);
    m_OptionPanel->SetActive(true);
    PopInPanel(*m_OptionPanel, *m_Background);
    m_VersionLabel->SetText(GameManager::GetVersionString());

    // The switches are redrawn from the game state at each opening; nothing is applied to sound or
    // music here.
    const PlayerSettings& settings = GameManager::settings();
    ShowSwitch(*m_SoundButton, settings.m_IsSoundOn);
    ShowSwitch(*m_MusicButton, settings.m_IsMusicOn);
    ShowSwitch(*m_HapticButton, settings.m_IsHapticOn);
}

void OptionPanel::DiActivatePanel() {
    m_Background->gameObject().SetActive(false);
    m_OptionPanel->SetActive(false);
    EnableJoystick(true);
}

void OptionPanel::SoundButton() {
    Flip(GameManager::settings().m_IsSoundOn);
    RestoreSoundBool();
}

void OptionPanel::MusicButton() {
    Flip(GameManager::settings().m_IsMusicOn);
    RestoreMusicBool();
}

void OptionPanel::HapticButton() {
    Flip(GameManager::settings().m_IsHapticOn);
    RestoreHapticBool();
    // Must stand between the flip and the tap. Emit goes by its own copy of the setting, so with
    // the old copy switching on would give no tap and switching off would give one.
    HapticFeedback::RefreshHapticSettings();
    HapticFeedback::Emit(0);  // Felt only when it was switched on.
}

void OptionPanel::RestoreSoundBool() {
    const bool on = GameManager::settings().m_IsSoundOn;
    ShowSwitch(*m_SoundButton, on);
    The::Sounds().SoundStateRefresh(on);
}

void OptionPanel::RestoreMusicBool() {
    const bool on = GameManager::settings().m_IsMusicOn;
    ShowSwitch(*m_MusicButton, on);
    The::Sounds().MusicStateRefresh(on);
}

void OptionPanel::RestoreHapticBool() {
    // Only redraws; the copy that Emit goes by is refreshed in HapticButton.
    ShowSwitch(*m_HapticButton, GameManager::settings().m_IsHapticOn);
}

void OptionPanel::ShowSwitch(ui::Image& button, bool on) const {
    button.sprite = on ? m_ButtonOnSprite : m_ButtonOffSprite;
}

}  // namespace velmora
