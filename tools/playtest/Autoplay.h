#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Goals.h"
#include "playtest/Hand.h"
#include "playtest/Walk.h"

namespace velmora::playtest {

/// What autoplay plays to, from the words of its command: `steps N`, `floor` or `minutes M`.
struct AutoplayPlan {
    enum class Until { Steps, Floor, Minutes };

    Until until = Until::Floor;
    double amount = 0;

    static AutoplayPlan From(const std::vector<std::string>& words);
};

/// The next thing to do, in order: close what covers the screen; the step that the guide line leads to (or else the
/// first on offer) if the wallet covers it; pick up cash; the hospital's work; else pay what the wallet holds. On a
/// finished floor only what no worker does is left. None when there is nothing to do.
GoalPtr NextGoal();

/// Plays as a person does, through the joystick and visible presses, one goal at a time.
class Autoplayer {
public:
    /// Game seconds without any progress (a step, cash moving, a bar filling) before it gives up.
    static constexpr double kStallSeconds = 60;

    /// `frame` lets the game run one frame.
    Autoplayer(Hand& hand, std::function<void()> frame) : hand_(hand), frame_(std::move(frame)) {}

    /// Throws CommandFailed, saying what it waited for and where the player was, when it stalls.
    void Play(const AutoplayPlan& plan);

private:
    bool Reached(const AutoplayPlan& plan, double start) const;
    void Replan();
    void Act();
    [[noreturn]] void FailStalled() const;

    Hand& hand_;
    std::function<void()> frame_;
    GoalPtr goal_;
    std::optional<Walk> walk_;
    bool arrived_ = false;
};

}  // namespace velmora::playtest
