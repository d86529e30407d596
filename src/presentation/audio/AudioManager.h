#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class AudioSource;
class SoundEffect;

namespace Fenmarch {

/// Plays the music and lends its pooled sources to sound effects. The first one outlives scenes; later ones vanish.
class AudioManager : public Component {
public:
    /// None until one has been created; effects are silent meanwhile.
    static AudioManager* Instance();

    Ref<AudioSource> music;
    float soundVolume = 1;

    /// An idle source, or a new one; for an effect that is to restart at its limit, its oldest.
    AudioSource& GetFreeAudioSource(SoundEffect& effect) { return Lend(effect, false); }
    AudioSource& GetFreeAudioSource3D(SoundEffect& effect) { return Lend(effect, true); }

    bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
    /// The source that has played the effect longest, or none.
    AudioSource* GetOldestSource(const SoundEffect& effect) const;
    void StopAllSourcesOfEffect(const SoundEffect& effect) const;

private:
    /// A source, with the effect that last played on it.
    struct Voice {
        bool IsPlaying(const SoundEffect& wanted) const;

        Ref<AudioSource> source;
        Ref<SoundEffect> effect;
    };

    void OnCreate() override;
    void OnFirstFrame() override;

    AudioSource& Lend(SoundEffect& effect, bool positional);
    AudioSource& FindSource(SoundEffect& effect);

    std::vector<Voice> audioSources;
};

}  // namespace Fenmarch
}  // namespace velmora
