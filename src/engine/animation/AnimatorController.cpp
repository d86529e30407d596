/*
 * Builds the state graph that animators run, turning names into indexes as it goes. State() and
 * Transition() declare the parameters they mention, and these are only ever appended, so an index
 * once given out stays valid.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

AnimatorController& AnimatorController::State(std::string name, ClipPtr clip, const StateOptions& options) {
    // The empty clip has no tracks or cues but bears the state's name, so an override set can
    // still give the state something to play.
    if (!clip) clip = AnimationClip(name, 0).Share();
    states_.push_back({std::move(name), std::move(clip), options.blendClip, Declare(options.speedParameter, 1),
                       Declare(options.blendParameter)});
    return *this;
}

AnimatorController& AnimatorController::Transition(const std::string& from, const std::string& to,
                                                   const TransitionRule& rule) {
    const Exit exit{IndexOfState(to),        Declare(rule.trigger), Declare(rule.whenTrue),
                    Declare(rule.whenFalse), rule.exitTime,         rule.fadeSeconds};
    if (from != kAnyState) {
        states_[IndexOfState(from)].exits.push_back(exit);
        return *this;
    }
    // Only the states added so far get the exit. The destination is passed over, so the transition
    // cannot keep restarting its own state.
    for (Node& state : states_) {
        if (state.name != to) state.exits.push_back(exit);
    }
    return *this;
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? kNone : static_cast<int>(found - parameters_.begin());
}

int AnimatorController::IndexOfState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &Node::name);
    if (found == states_.end()) throw std::invalid_argument("No animation state '" + std::string(name) + "'");
    return static_cast<int>(found - states_.begin());
}

int AnimatorController::Declare(const std::string& parameter, float initial) {
    // The first mention of a parameter fixes its initial value. An empty name is never stored and
    // so yields kNone.
    if (!parameter.empty() && FindParameter(parameter) == kNone) parameters_.push_back({parameter, initial});
    return FindParameter(parameter);
}

}  // namespace velmora
