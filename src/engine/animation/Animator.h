#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/core/GameObject.h"

namespace velmora {

/// Runs an animation state machine on its object. The machine and its events are game logic: they run on screen or
/// off. Disabling the component pauses it; when its object goes off, the state and the parameters start afresh.
/// Unknown parameters are ignored.
class Animator final : public Component {
public:
    explicit Animator(ControllerPtr controller);

    /// For bodies whose limbs no rule looks at: they are then posed only by PoseForDrawing().
    bool posesOnlyWhenDrawn = false;

    /// Stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    const AnimationSet& overrides() const { return overrides_; }
    /// Keeps the state, its progress, the parameters and the events still to come.
    void SetOverrides(AnimationSet overrides);

    const AnimatorController& controller() const { return *controller_; }
    const std::string& stateName() const { return controller_->states()[current_.state].name; }
    /// How much of the current clip, or of its current loop, has played: 0 to 1.
    float progress() const { return current_.progress; }

    /// Calls the handler, a member function of `owner` or any callable, whenever a clip fires the event.
    template <class Owner, class Handler>
    void Bind(const std::string& event, Owner& owner, Handler handler) {
        handlers_[event].Subscribe(owner, std::move(handler));
    }
    bool IsBound(std::string_view event) const { return handlers_.contains(event); }
    /// Whether any state, under the current overrides, fires the event.
    bool Fires(std::string_view event) const;

    /// For the renderer: poses the `posesOnlyWhenDrawn` animators whose position passes the test.
    static void PoseForDrawing(const std::function<bool(const Vec3& position)>& isInView);

private:
    friend class AnimationSystem;

    using Exit = AnimatorController::Exit;

    struct Playback {
        int state = 0;
        ClipPtr clip, blendClip;
        float progress = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Step(float seconds);
    struct Advanced {
        float secondsLeft;
        /// Neither an exit time was reached nor an event fired.
        bool settled;
    };

    /// Plays on to the next point where something can change, and answers the time left.
    Advanced Advance(float seconds);
    const Exit* FindOpenExit() const;
    void Take(const Exit& exit);
    void Enter(int state);
    void BeginPass();
    void FireEventsUpTo(float progress);

    float Value(int parameter, float otherwise) const { return parameter < 0 ? otherwise : values_[parameter]; }
    float BlendWeight(const Playback& playback) const;
    float ProgressPerSecond(const Playback& playback) const;
    ClipPtr Resolve(const ClipPtr& clip) const;
    void ResetParameters();
    void FadeFromCurrent(float seconds);
    void PoseParts();

    ControllerPtr controller_;
    AnimationSet overrides_;
    std::vector<float> values_;
    std::map<std::string, Event<>, std::less<>> handlers_;
    float speed_ = 1;

    Playback current_, fading_;
    float fadeSeconds_ = 0, fadeLeft_ = 0;
    /// Where the last advance began: a loop's exit time counts only when it is crossed.
    float previousProgress_ = 0;
    /// The events of this pass that are still to come, in order, timed by progress.
    std::vector<AnimationClip::Cue> pending_;
    Life activation_;

    Rig rig_;
    bool poseStale_ = true;
};

}  // namespace velmora
