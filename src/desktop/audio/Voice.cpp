#include "desktop/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/audio/AudioMixer.h"

namespace velmora::desktop {
namespace {

/// OpenAL's low-pass is a shelf, set by its gain at this frequency.
constexpr float kShelfHertz = 5000;
/// The ears hover this far above the listener's place, so that what is close by does not jump from side to side.
constexpr float kEarHeight = 4;

/// What a second-order filter with this cut-off lets through at the shelf.
float ShelfGain(float cutoffHertz) {
    if (cutoffHertz >= AudioMixer::kOpenCutoff) return 1;
    return 1 / std::sqrt(1 + std::pow(kShelfHertz / cutoffHertz, 4.0f));
}

}  // namespace

SoundBuffer::SoundBuffer(const AudioClip& clip) {
    std::vector<std::int16_t> pcm;
    for (const float sample : clip.render()) {
        pcm.push_back(
            static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max()));
    }
    alGenBuffers(1, &name_);
    alBufferData(name_, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 AudioClip::kSampleRate);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &name_);
}

Voice::Voice(bool withFilter) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    if (!withFilter) return;
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
    if (filter_) alDeleteFilters(1, &filter_);
}

void Voice::Start(const SoundBuffer& buffer, bool loop, const Mix& mix) {
    Stop();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.name()));
    alSourcei(source_, AL_LOOPING, loop);
    Adjust(mix);
    alSourcePlay(source_);
}

void Voice::Adjust(const Mix& mix) {
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, std::abs(mix.pitch));
    alSourcef(source_, AL_ROLLOFF_FACTOR, mix.place ? 1 : 0);
    if (mix.place) {
        // Seen from above: right is right, and up the screen is straight ahead, which is OpenAL's -Z.
        const Vec3& offset = mix.place->offset;
        alSource3f(source_, AL_POSITION, offset.x, -kEarHeight, -offset.z);
        alSourcef(source_, AL_REFERENCE_DISTANCE, std::hypot(mix.place->minDistance, kEarHeight));
        alSourcef(source_, AL_MAX_DISTANCE, std::hypot(mix.place->maxDistance, kEarHeight));
    } else {
        alSource3f(source_, AL_POSITION, 0, 0, 0);
    }
    if (!filter_) return;
    alFilterf(filter_, AL_LOWPASS_GAINHF, ShelfGain(mix.cutoffHertz));
    alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
}

void Voice::Stop() {
    alSourceStop(source_);
}

}  // namespace velmora::desktop
