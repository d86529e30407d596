#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace velmora {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle on a running tween, sequence or delayed call. It starts by itself on the next frame, goes on while its
/// target is inactive and ends with the target's destruction. An empty or ended handle ignores every call.
///
///     tween::Scale(label, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Shown(); });
///     co_await tween::Move(item, slot.position(), 0.5f);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// OutQuad unless set.
    Tween SetEase(Easing easing) const;
    /// Start values are read after the delay.
    Tween SetDelay(float seconds) const;
    /// `count` plays in all, or kForever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string id) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// Adds to the completion, after any callbacks already given.
    Tween OnComplete(std::function<void()> callback) const;

    // Only for tween::Sequence(). A step must be fresh and finite; the sequence takes it over.
    Tween Append(const Tween& step) const;
    /// Plays alongside the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float seconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// Neither completed nor killed.
    bool active() const;
    /// Stops where it is; or, when asked to complete, jumps to the end and runs the completion.
    void Kill(bool complete = false) const;

private:
    std::weak_ptr<TweenState> state_;
};

/// Awaiting a tween waits until it has completed or been killed.
class TweenEnd final : public Wait {
public:
    explicit TweenEnd(Tween tween) : tween_(std::move(tween)) {}
    bool IsOver() override { return !tween_.active(); }

private:
    Tween tween_;
};

inline TweenEnd operator co_await(const Tween& tween) {
    return TweenEnd(tween);
}

namespace tween {

/// Sets a value for an eased progress, 0 at the start and 1 at the end.
using Apply = std::function<void(float progress)>;

/// The root of all tweens: `begin` runs after the delay, reads the start values and answers how to move on from them.
Tween Make(const Object& target, float seconds, std::function<Apply()> begin);

/// Tweens anything that Lerp() takes, through its accessors.
template <class Get, class Set, class Value>
Tween To(const Object& target, Get get, Set set, Value to, float seconds) {
    return Make(target, seconds,
                [=]() -> Apply { return [=, from = Value(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

/// Calls back after real time has passed, never inline. Calls due at the same time fire in scheduling order.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback);

/// An empty sequence to append to. Left empty, it completes after its delay.
Tween Sequence(const Object& owner);

/// Kills the tweens and sequences whose target or owner this is; a step inside a sequence belongs to the sequence.
void Kill(const Object& target, bool complete = false);
void KillId(std::string_view id, bool complete = false);
/// Delayed calls included.
void KillAll();
bool IsTweening(const Object& target);

}  // namespace tween
}  // namespace velmora
