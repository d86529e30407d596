#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace velmora::content {

/// A sound's colour: a few sine partials under one envelope.
struct Timbre {
    struct Partial {
        /// Of the note's frequency.
        float ratio = 1;
        float level = 0;
        /// How often its level halves over the note.
        float halvings = 0;
    };

    std::array<Partial, 3> partials;
    /// The time it takes to reach its full level.
    float attackSeconds = 0.004f;
};

namespace timbre {

inline constexpr Timbre kMarimba{{{{1, 1, 6}, {4, 0.22f, 22}}}};
inline constexpr Timbre kBell{{{{1, 0.8f, 6}, {2, 0.22f, 9}, {3, 0.1f, 14}}}};
inline constexpr Timbre kBubble{{{{1, 1, 4}}}, 0.008f};
inline constexpr Timbre kKnock{{{{1, 1, 8}, {2.7f, 0.35f, 16}}}, 0.002f};
inline constexpr Timbre kHorn{{{{1, 0.6f, 1}, {2, 0.3f, 1}, {3, 0.15f, 2}}}, 0.015f};
inline constexpr Timbre kKeys{{{{1, 0.8f, 4}, {2, 0.2f, 7}, {3, 0.05f, 11}}}, 0.012f};
inline constexpr Timbre kPad{{{{1, 0.5f, 1}, {1.003f, 0.4f, 1}}}, 0.7f};

}  // namespace timbre

/// The frequency of a note, in semitones above middle C.
float Semitone(int semitones);
/// The frequency of a step of C major pentatonic, five to the octave, from middle C. Effects keep to this scale, so
/// that any of them sound well together and over the music.
float Step(int step);

/// Writes a sound down as notes and noises. It is only rendered if something comes to play it.
///
///     Score().Note(0, Step(5), 0.3f, timbre::kBell).Note(0.1f, Step(8), 0.5f, timbre::kBell).Clip("Chime")
class Score {
public:
    /// A timbre has to outlive the clip, as the named ones do.
    Score& Note(float at, float hertz, float seconds, const Timbre& timbre, float level = 1);
    Score& Glide(float at, float fromHertz, float toHertz, float seconds, const Timbre& timbre, float level = 1);
    /// Scale steps, one after another.
    Score& Run(float at, const std::vector<int>& steps, float interval, float seconds, const Timbre& timbre,
               float level = 1);
    /// A swell of noise, in a band that sweeps between the two frequencies.
    Score& Whoosh(float at, float fromHertz, float toHertz, float seconds, float level = 1);

    /// As long as its last sound rings. Every clip is brought to the same peak, so effects set their own volume.
    AudioClipPtr Clip(std::string name) const;
    /// Exactly this long; whatever rings on past the end sounds at the start, so that it loops without a seam.
    AudioClipPtr Loop(std::string name, float seconds) const;

private:
    struct Sound {
        float at, seconds, fromHertz, toHertz, level;
        /// None for noise.
        const Timbre* timbre;
    };

    static void MixTone(const Sound& tone, std::vector<float>& samples);
    static void MixNoise(const Sound& noise, std::vector<float>& samples);

    std::vector<Sound> sounds_;
};

}  // namespace velmora::content
