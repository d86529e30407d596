/*
 * Composes the background loop from a table of bars, each a chord and a line of melody. WardMusic
 * walks the table with a running time, adding accompaniment and tune to one Score, and the time
 * reached at the end becomes the loop's length.
 */
#include "content/audio/Music.h"

#include <array>
#include <string_view>

#include "content/audio/Score.h"

namespace velmora::content {
namespace {

// 88 beats a minute: a beat lasts about 0.68 s, a bar 2.73 s and the 24 bars about 65 s.
constexpr float kBeat = 60.0f / 88;
constexpr float kBar = 4 * kBeat;
// Three quarters of a beat falls between the half-beat positions of the tune, so an echo never
// coincides with a new note.
constexpr float kEchoDelay = 0.75f * kBeat;

/// In semitones above middle C.
struct Chord {
    int bass;
    std::array<int, 3> notes;
};

// The bass is the C an octave below middle C, under G, C and E. All the chords keep their upper
// notes within five semitones of middle C, so the harmony moves little.
constexpr Chord kC{-12, {-5, 0, 4}};
constexpr Chord kAm{-15, {-3, 0, 4}};
constexpr Chord kF{-19, {-3, 0, 5}};
constexpr Chord kG{-17, {-5, -1, 2}};
constexpr Chord kDm{-10, {-3, 2, 5}};
constexpr Chord kEm{-20, {-5, -1, 4}};

struct Bar {
    Chord chord;
    /// One character for each half beat: a scale step above middle C, or a rest.
    std::string_view melody;
};

// Eight characters fill a bar. '7' is Step(7), 16 semitones up: the E in the octave above middle
// C.
constexpr std::array<Bar, 24> kBars{{
    {kC, "7..8.7.5"},
    {kAm, "4...5.7."},
    {kF, "6..5.4.5"},
    {kG, "6...3..."},
    {kC, "7..8.7.5"},
    {kAm, "9...8.7."},
    {kF, "5..4.5.6"},
    {kC, "5......."},
    {kF, "4.5.9..8"},
    {kEm, "8...7.3."},
    {kDm, "4.6.9..8"},
    {kG, "6...8..."},
    {kF, "9..8.7.5"},
    {kAm, "7...4.5."},
    {kG, "6..7.6.3"},
    {kC, "5......."},
    // A stretch with hardly any tune, so that the loop does not wear.
    {kAm, "........"},
    {kF, "....4.5."},
    {kC, "7......."},
    {kG, "....6.3."},
    {kAm, "4......."},
    {kF, "....5.4."},
    {kDm, "6......."},
    {kG, "....3.6."},
}};

void AddAccompaniment(Score& score, float at, const Chord& chord) {
    score.Note(at, Semitone(chord.bass), 2.4f * kBeat, timbre::kKeys, 0.75f);
    score.Note(at + 2.5f * kBeat, Semitone(chord.bass + 7), 1.4f * kBeat, timbre::kKeys, 0.45f);
    for (std::size_t i = 0; i < chord.notes.size(); ++i) {
        const float hertz = Semitone(chord.notes[i]);
        const float strum = 0.025f * static_cast<float>(i);
        // Longer than the bar, so it overlaps the next chord; in the last bar the excess wraps
        // round to the start of the loop.
        score.Note(at, hertz, 1.2f * kBar, timbre::kPad, 0.1f);
        score.Note(at + kBeat + strum, hertz, 1.5f * kBeat, timbre::kKeys, 0.2f);
        score.Note(at + 3 * kBeat + strum, hertz, kBeat, timbre::kKeys, 0.13f);
    }
}

void AddMelody(Score& score, float at, std::string_view melody) {
    for (const char step : melody) {
        if (step != '.') {
            score.Note(at, Step(step - '0'), 2 * kBeat, timbre::kMarimba, 0.55f);
            score.Note(at + kEchoDelay, Step(step - '0'), 2 * kBeat, timbre::kMarimba, 0.1f);
        }
        at += kBeat / 2;
    }
}

}  // namespace

AudioClipPtr WardMusic() {
    Score score;
    float at = 0;
    for (const Bar& bar : kBars) {
        AddAccompaniment(score, at, bar.chord);
        AddMelody(score, at, bar.melody);
        at += kBar;
    }
    return score.Loop("WardMusic", at);
}

}  // namespace velmora::content
