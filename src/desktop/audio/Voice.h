#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace velmora::desktop {

/// A rendered clip in the sound device's memory. Like a Voice, it needs the OpenAL context to outlive it.
class SoundBuffer {
public:
    explicit SoundBuffer(const AudioClip& clip);
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer();

    unsigned name() const { return name_; }

private:
    unsigned name_ = 0;
};

/// One OpenAL source with its low-pass filter.
class Voice {
public:
    /// A place relative to the listener, and the distances over which it fades.
    struct Place {
        Vec3 offset;
        float minDistance;
        float maxDistance;
    };

    struct Mix {
        float gain;
        float pitch;
        float cutoffHertz;
        /// None for a sound that comes from nowhere in particular.
        std::optional<Place> place;
    };

    explicit Voice(bool withFilter);
    Voice(const Voice&) = delete;
    ~Voice();

    void Start(const SoundBuffer& buffer, bool loop, const Mix& mix);
    void Adjust(const Mix& mix);
    void Stop();

private:
    unsigned source_ = 0;
    unsigned filter_ = 0;
};

}  // namespace velmora::desktop
