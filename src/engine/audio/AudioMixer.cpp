/*
 * Keeps mixer parameters in a sparse map, where a missing entry reads as the caller's default, and
 * lets tweens move them over time.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace velmora {

float AudioMixer::GetFloat(std::string_view parameter, float unset) const {
    const auto found = values_.find(parameter);
    return found == values_.end() ? unset : found->second;
}

Tween AudioMixer::FadeVolume(const std::string& parameter, float decibels, float seconds) {
    return Fade(parameter, 0, decibels, seconds);
}

Tween AudioMixer::FadeFilter(const std::string& parameter, float hertz, float seconds) {
    return Fade(parameter, kOpenCutoff, hertz, seconds);
}

float AudioMixer::GainOf(const MixerGroup& group) const {
    const float decibels = GetFloat(group.volumeParameter, 0);
    // Every 20 dB is a factor of ten: -20 gives 0.1, and -80 would still give 0.0001, hence the
    // explicit 0.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

Tween AudioMixer::Fade(const std::string& parameter, float unset, float to, float seconds) {
    const auto get = [=, this] { return GetFloat(parameter, unset); };
    const auto set = [=, this](float value) { SetFloat(parameter, value); };
    // Killed before the new fade starts, or both would write the same parameter.
    fades_[parameter].Kill();
    return fades_[parameter] = tween::To(*this, get, set, to, seconds);
}

}  // namespace velmora
