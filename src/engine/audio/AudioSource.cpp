/*
 * Tracks playback purely by the real clock: Play() notes a start time, and the position and end
 * are worked out from it when asked.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/Time.h"

namespace velmora {

void AudioSource::Play(float delay) {
    // This Life dies when the component goes off, which stops the sound without a disable handler.
    // On a disabled source it is dead from the start.
    playing_ = whileEnabled();
    startTime_ = Time::realNow() + delay;
    ++playCount_;
}

bool AudioSource::isPlaying() const {
    return playing_ && clip && (loop || time() < clip->seconds);
}

float AudioSource::time() const {
    return static_cast<float>(Time::realNow() - startTime_) * std::abs(pitch);
}

void AudioSource::OnEnable() {
    PerRun<Registry<AudioSource>>().Add(*this);
}

void AudioListener::OnEnable() {
    PerRun<Registry<AudioListener>>().Add(*this);
}

}  // namespace velmora
