#pragma once

#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace velmora {

class AudioSource;

/// A positioned sound is at full volume within the first distance, and fades to nothing at the second.
struct SoundSettings3D {
    float minDistance = 1;
    float maxDistance = 500;
};

/// A set of clips with the rules for playing them. One without clips is an empty slot, and plays nothing.
class SoundEffect : public Object {
public:
    enum class ConcurrentLimit { None, DontPlay, RestartOldest };
    enum class Mode {
        Random,
        RandomNonLast,
        /// In order, staying on the last clip, and from the first again after a pause.
        SequentialAutoReset,
    };

    std::vector<AudioClipPtr> clips;
    Mode mode = Mode::Random;
    float sequentialResetTime = 1;

    MixerGroup mixerAttach;
    bool muted = false;
    float volume = 1;
    bool looping = false;
    /// When set, the pitch is drawn from `pitchSlider` in place of `pitch`.
    bool pitchRange = false;
    float pitch = 1;
    Vec2 pitchSlider{1, 1};
    /// When set, the start is delayed by a time drawn from `playDelayedSlider`.
    bool playDelayed = false;
    Vec2 playDelayedSlider{1, 1};
    SoundSettings3D soundSettings3D;

    /// The least real time between two starts.
    float minDelay = 0;
    ConcurrentLimit concurrentLimit = ConcurrentLimit::None;
    /// 0 is no limit.
    int maxConcurrentSounds = 1;

    /// Each answers the source that plays it, or none when it was refused.
    AudioSource* Play(float volumeMultiplier = 1);
    AudioSource* Play3D(const Vec3& position, float volumeMultiplier = 1);
    void StopAll() const;

private:
    bool MayStart() const;
    int ChooseClip();
    AudioSource* Start(AudioSource& source, float volumeMultiplier);

    RandomStream random_;
    int lastIndex = -1;
    double nextResetTime = 0;
    double lastPlayTime = std::numeric_limits<double>::lowest();
};

}  // namespace velmora
