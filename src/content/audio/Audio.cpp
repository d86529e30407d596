/*
 * Fills the shared sound table, then sets up a looping music source and hands it to the audio
 * manager.
 */
#include "content/audio/Audio.h"

#include "content/audio/Music.h"
#include "content/audio/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioManager.h"

namespace velmora::content {
namespace {

// Score brings clips to a peak of 0.8, so the music peaks near 0.19.
constexpr float kMusicVolume = 0.24f;

}  // namespace

void AddAudio(GameObject& scene) {
    FillSoundTable(The::Sounds());

    GameObject& root = scene.AddChild("Audio");
    auto& music = root.AddComponent<AudioSource>();
    music.clip = WardMusic();
    music.group = Sounds::kMusicGroup;
    music.volume = kMusicVolume;
    music.loop = true;
    root.AddComponent<Fenmarch::AudioManager>().music = music;
}

}  // namespace velmora::content
