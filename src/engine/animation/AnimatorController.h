#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace velmora {

struct StateOptions {
    /// A float parameter (1 until set) that multiplies the playback rate.
    std::string speedParameter;
    /// A second clip, and the float parameter (0 to 1) that blends towards it. Only the first clip's events fire.
    ClipPtr blendClip;
    std::string blendParameter;
};

/// Every condition that is given must hold.
struct TransitionRule {
    /// Consumed when the transition is taken.
    std::string trigger;
    std::string whenTrue;
    std::string whenFalse;
    /// The share of the clip that must have played: 1 waits for its end, or for the end of the current loop.
    /// A clip left this way has fired all its events; one that is interrupted has not.
    std::optional<float> exitTime;
    float fadeSeconds = 0.15f;
};

/// An animation state machine, shared by all the animators that run it. The first state is where they start, the
/// parameters are those that the states and transitions name, and transitions are tried in the order added.
class AnimatorController {
public:
    static constexpr int kNone = -1;
    /// As a transition's origin: from every state but its destination.
    static constexpr const char* kAnyState = "*";

    struct Parameter {
        std::string name;
        float initial;
    };

    struct Exit {
        int to;
        int trigger, whenTrue, whenFalse;
        std::optional<float> exitTime;
        float fadeSeconds;
    };

    struct Node {
        std::string name;
        ClipPtr clip, blendClip;
        int speed, blend;
        std::vector<Exit> exits;
    };

    /// Without a clip, the parts rest as they were built.
    AnimatorController& State(std::string name, ClipPtr clip = nullptr, const StateOptions& options = {});
    /// Both states must have been added; throws otherwise.
    AnimatorController& Transition(const std::string& from, const std::string& to, const TransitionRule& rule);

    std::shared_ptr<const AnimatorController> Share() const { return std::make_shared<AnimatorController>(*this); }

    const std::vector<Node>& states() const { return states_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    int FindParameter(std::string_view name) const;
    int IndexOfState(std::string_view name) const;

private:
    int Declare(const std::string& parameter, float initial = 0);

    std::vector<Node> states_;
    std::vector<Parameter> parameters_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// Stand-ins for a controller's clips, by the name of the clip each replaces.
using ClipOverrides = std::map<std::string, ClipPtr, std::less<>>;
/// An override set. None plays the controller's own clips.
using AnimationSet = std::shared_ptr<const ClipOverrides>;

inline AnimationSet MakeAnimationSet(ClipOverrides overrides) {
    return std::make_shared<const ClipOverrides>(std::move(overrides));
}

}  // namespace velmora
