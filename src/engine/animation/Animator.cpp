/*
 * Runs the animators' state machines once per frame and turns the result into mixed poses. Step()
 * alternates between taking an open exit and advancing to the next exit time or clip end, so one
 * long frame can pass through several states in order. Progress runs from 0 to 1 whatever the
 * clip's length, and `pending_` holds the cues still to come on the same scale. Event handlers run
 * in the middle of this and may change the animator, so the code after them checks that it was not
 * interrupted. Posing comes last and reads only the playbacks, the fade and the parameters.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"

namespace velmora {
namespace {

constexpr float kSwapFadeSeconds = 0.12f;
/// Bounds a frame's work on a controller whose transitions chase each other in a circle.
constexpr int kMostAdvancesPerFrame = 64;

}  // namespace

class AnimationSystem final : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    void Step() override {
        animators.ForEach([](Animator& animator) { animator.Step(Time::delta()); });
    }

    Registry<Animator> animators;
};

Animator::Animator(ControllerPtr controller) : controller_(std::move(controller)) {
    if (!controller_ || controller_->states().empty())
        throw std::invalid_argument("An animator needs a state to be in");
    ResetParameters();
    Enter(0);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int parameter = controller_->FindParameter(name); parameter >= 0) values_[parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
    return Value(controller_->FindParameter(name), 0);
}

void Animator::SetOverrides(AnimationSet overrides) {
    if (overrides == overrides_) return;
    overrides_ = std::move(overrides);
    const auto& state = controller_->states()[current_.state];
    const ClipPtr clip = Resolve(state.clip);
    const ClipPtr blendClip = Resolve(state.blendClip);
    if (clip == current_.clip && blendClip == current_.blendClip) return;

    // What the old clip promised still fires, once; of the new clip's own events, those not yet passed join in.
    for (const auto& [time, event] : clip->cues()) {
        // Old and new clip are matched by progress, not seconds: a cue at 1 s of a 2 s clip sits
        // at 0.5.
        const float at = time / clip->length();
        const bool promised = std::ranges::find(pending_, event, &AnimationClip::Cue::event) != pending_.end();
        if (at < current_.progress || current_.clip->Fires(event) || promised) continue;
        pending_.insert(std::ranges::upper_bound(pending_, at, {}, &AnimationClip::Cue::time), {at, event});
    }
    // Must come before the clips are replaced, since it may copy `current_` as the pose to fade
    // from.
    FadeFromCurrent(kSwapFadeSeconds);
    current_.clip = clip;
    current_.blendClip = blendClip;
}

bool Animator::Fires(std::string_view event) const {
    // Blend clips are left out because their cues never enter `pending_`.
    return std::ranges::any_of(controller_->states(),
                               [&](const auto& state) { return Resolve(state.clip)->Fires(event); });
}

void Animator::PoseForDrawing(const std::function<bool(const Vec3&)>& isInView) {
    PerRun<AnimationSystem>().animators.ForEach([&](Animator& animator) {
        if (animator.poseStale_ && animator.posesOnlyWhenDrawn && isInView(animator.transform().position())) {
            animator.PoseParts();
        }
    });
}

void Animator::OnEnable() {
    PerRun<AnimationSystem>().animators.Add(*this);
    // Still set when only the component was disabled and not its object: the state then resumes
    // where it stopped.
    if (activation_) return;
    activation_ = gameObject().whileActive();
    fadeLeft_ = 0;
    Enter(0);
}

void Animator::OnDisable() {
    // Resetting here rather than in OnEnable() means that parameters set while the object is off
    // still count when it comes back.
    if (!gameObject().activeInHierarchy()) ResetParameters();
}

void Animator::Step(float seconds) {
    if (fadeLeft_ > 0) {
        fadeLeft_ -= seconds;
        // The outgoing clip keeps moving while it fades, but its events no longer fire.
        const float progress = fading_.progress + seconds * ProgressPerSecond(fading_);
        fading_.progress = fading_.clip->loops() ? glm::fract(progress) : std::min(progress, 1.0f);
        poseStale_ = true;
    }

    // An event's handler may switch this object off, and even on again: the rest of the frame is then void.
    const Life uninterrupted = whileEnabled();
    for (int advances = 0; advances < kMostAdvancesPerFrame && uninterrupted; ++advances) {
        if (const Exit* exit = FindOpenExit()) {
            Take(*exit);
        } else if (seconds > 0) {
            const auto [left, settled] = Advance(seconds);
            // Short of an exit time and with no event fired, no exit can have opened: another look would find none.
            if (settled) break;
            seconds = left;
        } else {
            break;
        }
    }
    if (poseStale_ && !posesOnlyWhenDrawn && uninterrupted) PoseParts();
}

Animator::Advanced Animator::Advance(float seconds) {
    if (current_.progress >= 1) {
        if (!current_.clip->loops()) return {0, true};
        // A loop rests at 1 until the next advance, so that FindOpenExit() sees the end of a pass
        // before the next one begins.
        BeginPass();
    }
    const float rate = ProgressPerSecond(current_);
    if (rate <= 0) return {0, true};

    float stop = 1;
    for (const Exit& exit : controller_->states()[current_.state].exits) {
        // An exit without an exit time compares as less than any number, so it sets no stop.
        if (exit.exitTime > current_.progress) stop = std::min(stop, *exit.exitTime);
    }
    const float secondsToStop = (stop - current_.progress) / rate;
    const bool stops = secondsToStop <= seconds + static_cast<float>(Time::kTolerance);
    previousProgress_ = std::exchange(current_.progress, stops ? stop : current_.progress + seconds * rate);
    poseStale_ = true;
    const std::size_t pending = pending_.size();
    FireEventsUpTo(current_.progress);
    // At a rate of 1, from progress 0.9 with 0.3 s to play, the stop at 1 takes 0.1 s and the
    // other 0.2 s go to the next round of Step().
    return {stops ? seconds - secondsToStop : 0, !stops && pending_.size() == pending};
}

const Animator::Exit* Animator::FindOpenExit() const {
    for (const Exit& exit : controller_->states()[current_.state].exits) {
        // The fallback values let a condition that was not given pass.
        if (Value(exit.trigger, 1) == 0 || Value(exit.whenTrue, 1) == 0 || Value(exit.whenFalse, 0) != 0) continue;
        if (!exit.exitTime) return &exit;
        const float exitTime = std::min(*exit.exitTime, 1.0f);
        // A finished clip that does not loop stays at 1, so its exit stays open until the other
        // conditions hold. A loop's exit opens only through the advance that reaches its point.
        if (current_.progress >= exitTime && (!current_.clip->loops() || previousProgress_ < exitTime)) return &exit;
    }
    return nullptr;
}

void Animator::Take(const Exit& exit) {
    const Life uninterrupted = whileEnabled();
    // Cleared before any handler runs, so that a handler can set the same trigger again for a
    // later transition.
    if (exit.trigger >= 0) values_[exit.trigger] = 0;
    FireEventsUpTo(exit.exitTime ? 1 : current_.progress);
    // If a handler switched the object off and on, OnEnable() has already entered the first state,
    // which must not be overwritten.
    if (!uninterrupted) return;
    FadeFromCurrent(exit.fadeSeconds);
    Enter(exit.to);
}

void Animator::Enter(int state) {
    const auto& node = controller_->states()[state];
    current_ = {state, Resolve(node.clip), Resolve(node.blendClip)};
    poseStale_ = true;
    BeginPass();
}

void Animator::BeginPass() {
    current_.progress = previousProgress_ = 0;
    pending_ = current_.clip->cues();
    for (AnimationClip::Cue& cue : pending_) cue.time /= current_.clip->length();
}

void Animator::FireEventsUpTo(float progress) {
    const Life uninterrupted = whileEnabled();
    while (uninterrupted && !pending_.empty() && pending_.front().time <= progress) {
        // Looked up before the erase, which destroys the name. The cue is gone before its handler
        // runs, so a handler that changes the animator cannot make it fire twice.
        const auto handler = handlers_.find(pending_.front().event);
        pending_.erase(pending_.begin());
        if (handler != handlers_.end()) handler->second.Raise();
    }
}

float Animator::BlendWeight(const Playback& playback) const {
    return playback.blendClip ? Clamp01(Value(controller_->states()[playback.state].blend, 0)) : 0;
}

float Animator::ProgressPerSecond(const Playback& playback) const {
    float length = playback.clip->length();
    // Both clips share one progress, so their lengths blend too: 1 s and 2 s at half weight play
    // as 1.5 s.
    if (playback.blendClip) length = Lerp(length, playback.blendClip->length(), BlendWeight(playback));
    return speed_ * Value(controller_->states()[playback.state].speed, 1) / length;
}

ClipPtr Animator::Resolve(const ClipPtr& clip) const {
    if (!clip || !overrides_) return clip;
    const auto found = overrides_->find(clip->name());
    return found != overrides_->end() && found->second ? found->second : clip;
}

void Animator::ResetParameters() {
    values_.clear();
    for (const auto& parameter : controller_->parameters()) values_.push_back(parameter.initial);
}

void Animator::FadeFromCurrent(float seconds) {
    // A fade that has only just begun has shown nothing of the current clip, so the older one stays its origin.
    if (fadeLeft_ <= 0 || fadeLeft_ < fadeSeconds_) fading_ = current_;
    // A fade of 0 seconds is a plain cut, and PoseParts() then skips the division by
    // `fadeSeconds_`.
    fadeSeconds_ = fadeLeft_ = seconds;
    poseStale_ = true;
}

void Animator::PoseParts() {
    // Each clip is weighed against all those mixed before it, which adds up to a plain weighted average.
    float mixed = 0;
    const auto mix = [&](const ClipPtr& clip, float progress, float weight) {
        // With weights 0.25, 0.375 and 0.375, the shares passed on are 1, 0.6 and 0.375. The first
        // clip is cut to 0.4 and then to 0.25, its proper weight. The test also keeps out the null
        // clips of an absent blend or of a fade that never began.
        if (weight > 0) rig_.Mix(gameObject(), clip, progress, weight / (mixed += weight));
    };
    const auto play = [&](const Playback& playback, float weight) {
        mix(playback.clip, playback.progress, weight * (1 - BlendWeight(playback)));
        mix(playback.blendClip, playback.progress, weight * BlendWeight(playback));
    };
    const float fade = fadeLeft_ > 0 ? fadeLeft_ / fadeSeconds_ : 0;
    rig_.Clear();
    play(fading_, fade);
    play(current_, 1 - fade);
    rig_.Apply();
    poseStale_ = false;
}

}  // namespace velmora
