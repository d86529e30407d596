/*
 * Builds keyframed clips through chained calls and samples them at a time in seconds. Move(),
 * Turn() and Scale() each fill one channel of the part's single track, a second call for the same
 * channel replacing the first. Keys are searched in the order given, so they must come sorted by
 * time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace velmora {
namespace {

// Animator divides by a clip's length, so even a clip of 0 seconds gets a positive one.
constexpr float kShortestClip = 0.01f;

Vec3 ValueAt(const std::vector<AnimationKey>& keys, float time, const Vec3& neutral) {
    if (keys.empty()) return neutral;
    // The key found is strictly later than `time` and the one before it is not, so the division
    // below never meets zero. With keys at 0 and 0.5, time 0.125 gives a fraction of 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimationKey& last = *(next - 1);
    return Lerp(last.value, next->value, Easing(next->ease)((time - last.time) / (next->time - last.time)));
}

}  // namespace

Pose AnimationClip::Track::Sample(float time) const {
    return {ValueAt(offset, time, kZero), turn.empty() ? kNoRotation : Euler(ValueAt(turn, time, kZero)),
            ValueAt(scale, time, kOne)};
}

AnimationClip::AnimationClip(std::string name, float seconds)
    : name_(std::move(name)), length_(std::max(seconds, kShortestClip)) {}

AnimationClip& AnimationClip::Loop() {
    loops_ = true;
    return *this;
}

AnimationClip& AnimationClip::Move(const std::string& part, std::vector<AnimationKey> offsets) {
    TrackOf(part).offset = std::move(offsets);
    return *this;
}

AnimationClip& AnimationClip::Turn(const std::string& part, std::vector<AnimationKey> degrees) {
    TrackOf(part).turn = std::move(degrees);
    return *this;
}

AnimationClip& AnimationClip::Scale(const std::string& part, std::vector<AnimationKey> factors) {
    TrackOf(part).scale = std::move(factors);
    return *this;
}

AnimationClip& AnimationClip::Fire(float time, std::string event) {
    time = std::clamp(time, 0.0f, length_);
    // Animator fires from the front of its copy of this list, and so relies on the order by time.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(event)});
    return *this;
}

bool AnimationClip::Fires(std::string_view event) const {
    return std::ranges::find(cues_, event, &Cue::event) != cues_.end();
}

AnimationClip::Track& AnimationClip::TrackOf(const std::string& part) {
    const auto found = std::ranges::find(tracks_, part, &Track::part);
    // The reference holds only until another track is added, so callers use it at once.
    return found != tracks_.end() ? *found : tracks_.emplace_back(Track{part});
}

}  // namespace velmora
