/*
 * Collects sounds as plain records and turns them into samples later. Clip and Loop wrap a copy of
 * the records in a render function, which mixes each one into a shared buffer, as a tone if it has
 * a timbre and as noise otherwise, and then normalises the sum. Times are in seconds until
 * SamplesIn converts them.
 */
#include "content/audio/Score.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace velmora::content {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kMiddleC = 261.6256f;
constexpr float kPeak = 0.8f;
/// Every note fades out over the last part of its length, so that it never ends in a click.
constexpr float kReleaseShare = 0.25f;
constexpr float kNoiseBandwidth = 0.7f;

int SamplesIn(float seconds) {
    return static_cast<int>(seconds * kRate);
}

/// A sine of one period over 0..1, from two parabolas: within 0.1 %, and several times as fast as the real one.
float Sine(float phase) {
    const float x = 1 - 2 * phase;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

void Normalise(std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // A silent or empty buffer stays as it is, since the scaling would divide by zero.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= kPeak / loudest;
}

}  // namespace

float Semitone(int semitones) {
    return kMiddleC * std::exp2(static_cast<float>(semitones) / 12);
}

float Step(int step) {
    constexpr std::array kScale{0, 2, 4, 7, 9};
    constexpr int kSteps = kScale.size();
    // The second remainder keeps the degree positive below middle C. Step(-1) has degree 4 and
    // octave -1, so it is -12 + 9 = -3 semitones.
    const int degree = (step % kSteps + kSteps) % kSteps;
    return Semitone((step - degree) / kSteps * 12 + kScale[degree]);
}

Score& Score::Note(float at, float hertz, float seconds, const Timbre& timbre, float level) {
    return Glide(at, hertz, hertz, seconds, timbre, level);
}

Score& Score::Glide(float at, float fromHertz, float toHertz, float seconds, const Timbre& timbre, float level) {
    sounds_.push_back({at, seconds, fromHertz, toHertz, level, &timbre});
    return *this;
}

Score& Score::Run(float at, const std::vector<int>& steps, float interval, float seconds, const Timbre& timbre,
                  float level) {
    for (const int step : steps) {
        Note(at, Step(step), seconds, timbre, level);
        // An interval of 0 leaves the time unchanged, which stacks the steps into a chord.
        at += interval;
    }
    return *this;
}

Score& Score::Whoosh(float at, float fromHertz, float toHertz, float seconds, float level) {
    // The null timbre is what sends this sound to MixNoise.
    sounds_.push_back({at, seconds, fromHertz, toHertz, level, nullptr});
    return *this;
}

AudioClipPtr Score::Clip(std::string name) const {
    float end = 0;
    for (const Sound& sound : sounds_) end = std::max(end, sound.at + sound.seconds);
    return Loop(std::move(name), end);
}

AudioClipPtr Score::Loop(std::string name, float seconds) const {
    // The sounds are captured by copy, because the Score is often a temporary that is gone before
    // the clip is rendered.
    const auto render = [sounds = sounds_, seconds] {
        std::vector<float> samples(SamplesIn(seconds));
        for (const Sound& sound : sounds) (sound.timbre ? MixTone : MixNoise)(sound, samples);
        Normalise(samples);
        return samples;
    };
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), seconds, render});
}

void Score::MixTone(const Sound& tone, std::vector<float>& samples) {
    const int length = SamplesIn(tone.seconds);
    const auto span = static_cast<float>(length);
    const float attack = 1 / (tone.timbre->attackSeconds * kRate);
    const float release = 1 / (kReleaseShare * span);
    // The factor per sample that, applied over the whole length, takes the first frequency to the
    // last. It is 1 for a plain note. Both frequencies have to be above zero.
    const float glide = std::pow(tone.toHertz / tone.fromHertz, 1.0f / span);

    for (const Timbre::Partial& partial : tone.timbre->partials) {
        // A partial at or above half the sample rate would fold back as a false lower pitch, so it
        // is left out. Both ends of a glide are checked.
        const bool aliases = std::max(tone.fromHertz, tone.toHertz) * partial.ratio >= kRate / 2;
        if (partial.level == 0 || aliases) continue;

        // Six halvings leave a partial at 1/64 of its starting level by the end of the note.
        const float decay = std::exp2(-partial.halvings / span);
        float level = tone.level * partial.level;
        float advance = tone.fromHertz * partial.ratio / kRate;
        float phase = 0;
        std::size_t at = SamplesIn(tone.at);
        for (int i = 0; i < length; ++i, ++at) {
            // What rings past the end of the buffer carries on from its start, which makes loops
            // seamless.
            if (at >= samples.size()) at = 0;
            samples[at] += Sine(phase) * level *
                           std::min({static_cast<float>(i) * attack, static_cast<float>(length - i) * release, 1.0f});
            level *= decay;
            advance *= glide;
            phase += advance;
            // One subtraction is enough: the check above keeps the advance under half a period.
            if (phase >= 1) phase -= 1;
        }
    }
}

/// White noise through a state-variable band-pass filter.
void Score::MixNoise(const Sound& noise, std::vector<float>& samples) {
    const int length = SamplesIn(noise.seconds);
    const int start = SamplesIn(noise.at);
    // Seeded from the starting sample, so a noise renders the same way every time.
    RandomStream random(start + 1);
    float low = 0;
    float band = 0;
    for (int i = 0; i < length; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(length);
        // The filter's coefficient is 2 sin(pi f / rate); Sine counts in whole periods, hence the
        // extra halving.
        const float tuning = 2 * Sine(Lerp(noise.fromHertz, noise.toHertz, progress) / kRate / 2);
        low += tuning * band;
        band += tuning * (random.Range(-1.0f, 1.0f) - low - kNoiseBandwidth * band);
        // Half a period, rising from 0 to 1 at the middle and back. Squaring softens both ends: a
        // quarter of the way in, the gain is about 0.5.
        const float swell = Sine(progress / 2);
        samples[(start + i) % samples.size()] += band * swell * swell * noise.level;
    }
}

}  // namespace velmora::content
