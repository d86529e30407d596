/*
 * Makes the animations of the characters: one state machine shared by all of them, and a set of
 * clips for each distinct Style. MakeClips samples the style's motions into keyframes under fixed
 * names, and MakeController builds its states from the clips of a default style under those same
 * names. Both results are kept in statics, so they are built on first use and handed out again
 * afterwards.
 */
#include "content/characters/Animations.h"

#include <fmt/format.h>

#include <map>

#include "content/characters/Body.h"

namespace velmora::content {
namespace {

constexpr int kKeysPerClip = 24;

// Samples the motion at 25 evenly spaced points, both ends included, then splits the stances into
// one track for each bone and property.
AnimationClip Keyframe(std::string name, const Motion& motion, const std::vector<TimedEvent>& events) {
    std::vector<Stance> stances;
    for (int key = 0; key <= kKeysPerClip; ++key) stances.push_back(motion.at(static_cast<float>(key) / kKeysPerClip));
    const auto keys = [&](auto value) {
        std::vector<AnimationKey> track;
        for (const Stance& stance : stances) {
            // The track's size is the index of the key about to be added: in a motion of 2
            // seconds, key 12 falls at 1 second.
            const float time = motion.seconds * static_cast<float>(track.size()) / kKeysPerClip;
            track.push_back({time, Vec3(std::invoke(value, stance)), Ease::Linear});
        }
        return track;
    };
    AnimationClip clip(std::move(name), motion.seconds);
    clip.Scale(NameOf(Bone::Shadow), keys(&Stance::shadow))
        .Move(NameOf(Bone::Hips), keys(&Stance::offset))
        .Turn(NameOf(Bone::Hips), keys(&Stance::hips))
        .Turn(NameOf(Bone::Chest), keys(&Stance::chest))
        .Turn(NameOf(Bone::Head), keys(&Stance::head))
        .Turn(NameOf(Bone::LeftArm), keys(&Stance::leftArm))
        .Turn(NameOf(Bone::RightArm), keys(&Stance::rightArm))
        .Turn(NameOf(Bone::LeftLeg), keys(&Stance::leftLeg))
        .Turn(NameOf(Bone::RightLeg), keys(&Stance::rightLeg));
    // Events are given as a fraction of the clip, so they keep their place when its length
    // changes: 0.25 of 2 seconds is 0.5.
    for (const TimedEvent& event : events) clip.Fire(event.progress * motion.seconds, event.name);
    return clip;
}

// MakeController looks these names up with at(), which throws for one that is absent, so a clip
// renamed here must be renamed there too.
ClipOverrides MakeClips(const Style& style) {
    ClipOverrides clips;
    const auto once = [&](const char* name, const Motion& motion, const std::vector<TimedEvent>& events = {}) {
        clips[name] = Keyframe(name, motion, events).Share();
    };
    const auto loop = [&](const char* name, const Motion& motion, const std::vector<TimedEvent>& events = {}) {
        clips[name] = Keyframe(name, motion, events).Loop().Share();
    };
    const Activity& activity = style.activity;
    const Motion idle = Standing(style.gait, style.arms);
    // The place is divided by the body's scale for its age: at a scale of 0.5, a place of 0.4
    // becomes 0.8.
    const Stance pose = Posed(activity.posture, activity.place / BodyScale(activity.age), activity.yaw);
    const Motion pastime = Passing(activity.pastime, pose);

    // The foot events ride on the moving state's own clip, whose cycle the walk blended into it shares: only that
    // clip's events fire. Handlers look at the walk's blend before they act.
    loop("Idle", idle, {{0.25f, kLeftFoot}, {0.75f, kRightFoot}});
    loop("Walk", Moving(style.gait, style.arms));
    loop("Work", Working(style.job, style.gait));
    loop("Mop", Mopping(style.gait));
    // Goes from the first stance of idling to the first of the pastime, where "Loop" takes over.
    // "End" goes the opposite way, so the poses meet at the joins.
    once("Start", Hop(idle.at(0), pastime.at(0), activity.startSeconds), activity.startEvents);
    loop("Loop", pastime, activity.loopEvents);
    loop("Special", Passing(activity.special, pose));
    once("Jolt", Jolt(pose));
    once("End", Hop(pastime.at(0), idle.at(0), activity.endSeconds), activity.endEvents);
    return clips;
}

// Must name whatever MakeClips reads from a style. A field left out would let two styles that
// differ in it share the clips of whichever came first.
std::string KeyOf(const Style& style) {
    const Activity& activity = style.activity;
    std::string key = fmt::format(
        "{} {} {} {} {} {} {} {} {} {} {} {} {}", fmt::underlying(style.gait), fmt::underlying(style.arms),
        fmt::underlying(style.job), fmt::underlying(activity.posture), activity.place.x, activity.place.y,
        activity.place.z, activity.yaw, fmt::underlying(activity.pastime), fmt::underlying(activity.special),
        fmt::underlying(activity.age), activity.startSeconds, activity.endSeconds);
    for (const auto* events : {&activity.startEvents, &activity.loopEvents, &activity.endEvents}) {
        // Keeps the three lists apart, so that an event at the start and the same event in the
        // loop give different keys.
        key += '|';
        for (const TimedEvent& event : *events) key += fmt::format("{} {};", event.progress, event.name);
    }
    return key;
}

ControllerPtr MakeController() {
    // The reference stays good because the static map in Animations holds on to the set.
    const ClipOverrides& clips = *Animations({});
    AnimatorController machine;
    // Standing and walking are one state, blended by "Run", so no transition is needed between
    // them.
    machine.State("Move", clips.at("Idle"),
                  {.speedParameter = "MovementSpeed", .blendClip = clips.at("Walk"), .blendParameter = "Run"});
    for (const char* state : {"Mop", "Start", "Loop", "Special", "Jolt", "End"}) machine.State(state, clips.at(state));
    // Both jobs play the same clip, but each has its own flag, which takes the character out of
    // "Move" and, once false, back to it.
    for (const char* job : {"Diagnoze", "StartOperate"}) {
        machine.State(job, clips.at("Work"))
            .Transition("Move", job, {.whenTrue = job})
            .Transition(job, "Move", {.whenFalse = job});
    }
    // An activity goes from "Start" through "Loop" to "End" and back to "Move". "Start", "Jolt"
    // and "End" play to their end and leave by themselves, while "Loop" and "Special" wait for a
    // parameter. "Special" can go straight to "End" without passing through "Loop" again.
    return machine.Transition("Move", "Mop", {.whenTrue = "Clean"})
        .Transition("Mop", "Move", {.whenFalse = "Clean"})
        .Transition("Move", "Start", {.trigger = "StartActivitie"})
        .Transition("Start", "Loop", {.exitTime = 1})
        .Transition(AnimatorController::kAnyState, "Loop", {.trigger = "LoopActivitie", .fadeSeconds = 0})
        // From a stretcher into a bed: the trigger must be used up, or it would later cut getting up short.
        .Transition("Loop", "Loop", {.trigger = "LoopActivitie"})
        .Transition("Loop", "End", {.trigger = "EndActivitie"})
        .Transition("Loop", "Start", {.trigger = "StartActivitie"})
        .Transition("Loop", "Jolt", {.trigger = "FirstHelp"})
        .Transition("Jolt", "Loop", {.exitTime = 1})
        .Transition("Loop", "Special", {.whenTrue = "SpetcialLoop"})
        .Transition("Special", "End", {.trigger = "EndActivitie"})
        .Transition("Special", "Loop", {.whenFalse = "SpetcialLoop"})
        .Transition("End", "Move", {.exitTime = 1})
        .Share();
}

}  // namespace

ControllerPtr CharacterController() {
    static const ControllerPtr controller = MakeController();
    return controller;
}

AnimationSet Animations(const Style& style) {
    static std::map<std::string, AnimationSet> sets;
    // The first lookup of a key inserts an empty set, which is filled just below. Later calls with
    // an equal style get that same set, so characters who look alike share their clips.
    AnimationSet& set = sets[KeyOf(style)];
    if (!set) set = MakeAnimationSet(MakeClips(style));
    return set;
}

}  // namespace velmora::content
