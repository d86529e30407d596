#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// Where a source is routed: the names of the mixer parameters that act on it. Either may be empty.
struct MixerGroup {
    std::string volumeParameter;  ///< Decibels; 0 until set.
    std::string filterParameter;  ///< Low-pass cut-off in hertz; open until set.
};

/// The named parameters behind the mixer groups. There is one, `PerRun<AudioMixer>()`.
class AudioMixer final : public Object {
public:
    static constexpr float kSilentDecibels = -80;
    static constexpr float kOpenCutoff = 22000;

    void SetFloat(const std::string& parameter, float value) { values_[parameter] = value; }
    float GetFloat(std::string_view parameter, float unset) const;
    /// Replaces any fade of that parameter.
    Tween FadeVolume(const std::string& parameter, float decibels, float seconds);
    Tween FadeFilter(const std::string& parameter, float hertz, float seconds);

    /// As a factor, 0 at kSilentDecibels and below.
    float GainOf(const MixerGroup& group) const;
    float CutoffOf(const MixerGroup& group) const { return GetFloat(group.filterParameter, kOpenCutoff); }

private:
    Tween Fade(const std::string& parameter, float unset, float to, float seconds);

    std::map<std::string, float, std::less<>> values_;
    std::map<std::string, Tween> fades_;
};

}  // namespace velmora
