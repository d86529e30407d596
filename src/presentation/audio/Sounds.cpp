/*
 * Turns the player's sound switches and the rooms' moods into fades on the run's mixer, and plays
 * the few named sounds that need more than a plain call. Volume and filter are separate parameters
 * of a group, so muting and muffling do not disturb each other.
 */
#include "presentation/audio/Sounds.h"

#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioManager.h"

namespace velmora {
namespace {

constexpr float kSwitchSeconds = 0.05f;
constexpr float kFilterSeconds = 1;

void Switch(const MixerGroup& group, bool on) {
    PerRun<AudioMixer>().FadeVolume(group.volumeParameter, on ? 0 : AudioMixer::kSilentDecibels, kSwitchSeconds);
}

void Filter(const MixerGroup& group, float hertz) {
    PerRun<AudioMixer>().FadeFilter(group.filterParameter, hertz, kFilterSeconds);
}

void FilterWorld(float musicHertz, float soundsHertz) {
    Filter(Sounds::kMusicGroup, musicHertz);
    Filter(Sounds::kWorldGroup, soundsHertz);
}

}  // namespace

Sounds& The::Sounds() {
    return PerRun<velmora::Sounds>();
}

void Sounds::SoundStateRefresh(bool on) {
    // The manager's volume governs effects started from now on, while the group's fade also
    // reaches those already playing. The HUD shares that volume parameter, so it is switched too.
    if (auto* manager = Fenmarch::AudioManager::Instance()) manager->soundVolume = on ? 1 : 0;
    Switch(kWorldGroup, on);
}

void Sounds::MusicStateRefresh(bool on) {
    Switch(kMusicGroup, on);
}

void Sounds::RefreshSoundSettings() {
    SoundStateRefresh(GameManager::settings().m_IsSoundOn);
    MusicStateRefresh(GameManager::settings().m_IsMusicOn);
}

void Sounds::SpawnMedicineSound(const Vec3& position, SoundEffect* effect) {
    // A machine without a sound of its own may hold an empty one.
    (effect && !effect->clips.empty() ? *effect : medicineSpawn).Play3D(position);
}

void Sounds::TimerSfx(float fillMultiplier) {
    // The pitch is set after the start because starting writes the effect's own pitch. A refused
    // start gives no source to change.
    if (AudioSource* source = fillSfx.Play()) source->pitch = fillMultiplier;
}

void Sounds::EnterOffice() {
    FilterWorld(500, 500);
}

void Sounds::ExitOffice() {
    // Leaving opens the world's sounds fully but holds the music at 4000, where leaving the shower
    // holds it at 5000. The music's cutoff therefore depends on the room left last.
    FilterWorld(4000, AudioMixer::kOpenCutoff);
}

void Sounds::EnterShower() {
    FilterWorld(1200, 500);
}

void Sounds::ExitShower() {
    FilterWorld(5000, AudioMixer::kOpenCutoff);
}

void Sounds::UiOpen() {
    Filter(kHudGroup, 1200);
}

void Sounds::UiClose() {
    Filter(kHudGroup, AudioMixer::kOpenCutoff);
}

}  // namespace velmora
