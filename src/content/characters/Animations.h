#pragma once

#include <string>
#include <vector>

#include "content/characters/Look.h"
#include "content/characters/Motions.h"
#include "engine/animation/AnimatorController.h"

namespace velmora::content {

/// Fired on the last instant of getting up, unless the activity names its own end events.
inline constexpr const char* kActivityEndEvent = "StartAnotherActivitieAnimationEvent";
/// Fired in every cycle of moving, walking or standing, where a walking foot comes down.
inline constexpr const char* kLeftFoot = "LeftFoot";
inline constexpr const char* kRightFoot = "RightFoot";

/// A clip event, timed by the share of its clip that has played.
struct TimedEvent {
    float progress;
    std::string name;
};

/// How a patient uses a spot. The character stays on the spot's marker; the clips carry its body to `place`.
struct Activity {
    Posture posture = Posture::Lie;
    /// Where the seat of the trousers (lying: the small of the back; standing: the feet) goes, in the marker's frame.
    Vec3 place{0};
    /// Turns the body from the marker's facing. Lying, the feet point that way.
    float yaw = 0;
    Pastime pastime = Pastime::Rest;
    /// Takes over while "SpetcialLoop" is true.
    Pastime special = Pastime::Eat;
    /// Who uses the spot: `place` is in real metres, whatever their size.
    Age age = Age::Adult;
    float startSeconds = 0.6f;
    float endSeconds = 0.6f;
    std::vector<TimedEvent> startEvents;
    std::vector<TimedEvent> loopEvents;
    std::vector<TimedEvent> endEvents{{1, kActivityEndEvent}};
};

/// One way of moving and behaving. The default activity lies down on the spot, as on a stretcher.
struct Style {
    Gait gait = Gait::Walk;
    Arms arms = Arms::Free;
    Job job = Job::Examine;
    Activity activity;
};

/// The state machine of every character.
///
/// - floats "Run" (0 stands, from 1 walks) and "MovementSpeed" (the walk's playback rate);
/// - triggers "StartActivitie" (sit down, then loop), "LoopActivitie" (loop at once), "EndActivitie" (get up) and
///   "FirstHelp" (a jolt while looping);
/// - bools "Diagnoze" and "StartOperate" (the job), "Clean" (mop) and "SpetcialLoop".
ControllerPtr CharacterController();

/// The override set for a style: `Animations({.gait = Gait::Run, .arms = Arms::Carry})`.
/// Its clips are shared, so asking again for the same style is cheap.
AnimationSet Animations(const Style& style);

}  // namespace velmora::content
