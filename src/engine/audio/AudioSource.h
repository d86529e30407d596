#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

namespace velmora {

/// One voice. It keeps its own time, so the game behaves the same with or without a sound card; the sound output
/// follows the sources in `PerRun<Registry<AudioSource>>()`. Going off stops it.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    MixerGroup group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Heard from its object's position: at full volume within `minDistance`, fading to nothing at `maxDistance`.
    bool positional = false;
    float minDistance = 1;
    float maxDistance = 500;

    /// Starts the clip from its beginning, after `delay` seconds of real time.
    void Play(float delay = 0);
    void Stop() { playing_ = {}; }

    /// Also true while a delayed start is waiting.
    bool isPlaying() const;
    /// Seconds into the clip; negative while a delayed start is waiting.
    float time() const;
    /// Changes with every Play(), which tells the output to start over.
    unsigned playCount() const { return playCount_; }

private:
    void OnEnable() override;

    Life playing_;
    double startTime_ = 0;
    unsigned playCount_ = 0;
};

/// Marks where positional sounds are heard from; found in `PerRun<Registry<AudioListener>>()`.
class AudioListener final : public Component {
    void OnEnable() override;
};

}  // namespace velmora
