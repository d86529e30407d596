#include "desktop/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <map>

#include "desktop/audio/Voice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace velmora::desktop {
namespace {

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA and OpenAL would each fill standard error with their failed attempts to open one; the
/// game says once, in its log, that it plays silently. A log level the player has chosen is kept.
void QuietenSoundLibraries() {
    constexpr int kKeepExisting = 0;
    setenv("ALSOFT_LOGLEVEL", "0", kKeepExisting);
    snd_lib_error_set_handler(&IgnoreAlsaError);
}

Voice::Mix MixOf(const AudioSource& source, const Vec3& listener) {
    const AudioMixer& mixer = PerRun<AudioMixer>();
    Voice::Mix mix{source.volume * mixer.GainOf(source.group), source.pitch, mixer.CutoffOf(source.group), {}};
    if (source.positional)
        mix.place = {source.transform().position() - listener, source.minDistance, source.maxDistance};
    return mix;
}

}  // namespace

/// The open device, with a voice for each source that has played and a buffer for each clip.
class AudioOutput::Stage {
public:
    /// False when there is no device.
    bool Open() {
        QuietenSoundLibraries();
        device_.reset(alcOpenDevice(nullptr));
        if (device_) context_.reset(alcCreateContext(device_.get(), nullptr));
        if (!context_ || !alcMakeContextCurrent(context_.get())) return false;
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
        canFilter_ = alcIsExtensionPresent(device_.get(), "ALC_EXT_EFX");
        return true;
    }

    void Follow() {
        std::erase_if(channels_, [](const auto& entry) { return !entry.second.whileEnabled; });
        Vec3 listener = kZero;
        PerRun<Registry<AudioListener>>().ForEach([&](AudioListener& ears) { listener = ears.transform().position(); });
        PerRun<Registry<AudioSource>>().ForEach([&](AudioSource& source) { Follow(source, listener); });
    }

    void SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_.get()); }

private:
    struct Channel {
        Channel(Life life, bool withFilter) : whileEnabled(life), voice(withFilter) {}

        Life whileEnabled;
        Voice voice;
        /// Which of the source's plays the voice is sounding.
        std::optional<unsigned> play;
    };

    void Follow(const AudioSource& source, const Vec3& listener) {
        Channel& channel = channels_.try_emplace(&source, source.whileEnabled(), canFilter_).first->second;
        if (!source.isPlaying() || source.time() < 0) {
            if (std::exchange(channel.play, std::nullopt)) channel.voice.Stop();
        } else if (std::exchange(channel.play, source.playCount()) != source.playCount()) {
            const SoundBuffer& buffer = buffers_.try_emplace(source.clip, *source.clip).first->second;
            channel.voice.Start(buffer, source.loop, MixOf(source, listener));
        } else {
            channel.voice.Adjust(MixOf(source, listener));
        }
    }

    std::unique_ptr<ALCdevice, CloseDevice> device_;
    std::unique_ptr<ALCcontext, DestroyContext> context_;
    std::map<AudioClipPtr, SoundBuffer> buffers_;
    std::map<const AudioSource*, Channel> channels_;
    bool canFilter_ = false;
};

AudioOutput::AudioOutput() : stage_(std::make_unique<Stage>()) {
    if (stage_->Open()) return;
    stage_.reset();
    Log::Info("There is no sound device; the game plays silently");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Follow() {
    if (stage_) stage_->Follow();
}

void AudioOutput::SetPaused(bool paused) {
    if (stage_) stage_->SetPaused(paused);
}

}  // namespace velmora::desktop
