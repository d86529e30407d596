/*
 * Drives coroutines frame by frame. Start runs a routine at once up to its first wait; the Wait
 * records itself and the suspended coroutine in the shared RoutineState, and Step asks it again in
 * later frames, resuming the innermost coroutine once it is over. An awaited routine inherits the
 * state pointer, so one entry covers a whole chain of nested routines.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace velmora {

struct RoutineState {
    bool running() const { return !over && ownerActive && permit; }

    Routine routine;
    Component* owner;
    Life ownerActive;
    Life permit;
    std::coroutine_handle<> innermost = nullptr;
    Wait* wait = nullptr;
    std::uint64_t waitFrame = 0;
    bool over = false;
};

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && state->running();
}

void RoutineHandle::Stop() const {
    // Only marks the state; the coroutine's frame is destroyed when a later Step erases the entry.
    if (const auto state = state_.lock()) state->over = true;
}

void Wait::await_suspend(Routine::Handle waiting) {
    RoutineState& state = *waiting.promise().state;
    state.innermost = waiting;
    state.wait = this;
    state.waitFrame = Time::frame();
}

Seconds::Seconds(double seconds) : end_(Time::now() + seconds) {}

bool Seconds::IsOver() {
    return Time::now() + Time::kTolerance >= end_;
}

RealSeconds::RealSeconds(double seconds) : end_(Time::realNow() + seconds) {}

bool RealSeconds::IsOver() {
    return Time::realNow() + Time::kTolerance >= end_;
}

RoutineHandle RoutineRunner::Start(Routine routine, Component& owner, Life permit) {
    const auto state = std::make_shared<RoutineState>(
        RoutineState{std::move(routine), &owner, owner.gameObject().whileActive(), permit});
    state->routine.handle_.promise().state = state.get();
    state->innermost = state->routine.handle_;
    // Listed before it first runs, so it stays ahead of any routine that it starts itself.
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineRunner::Step() {
    // The count is fixed up front because a resumed routine may start others, which have already
    // run their first stretch.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& state = *routines_[i];
        // A wait begun in this frame is left until the next, so even NextFrame really yields.
        if (state.running() && state.waitFrame != Time::frame()) Resume(state);
    }
    std::erase_if(routines_, [](const auto& state) { return !state->running(); });
}

void RoutineRunner::Resume(RoutineState& state) {
    try {
        if (state.wait && !state.wait->IsOver()) return;
        state.innermost.resume();
        if (!state.routine.handle_.done()) return;
        state.over = true;
        // Rethrows what the outermost routine ended with, so that the catch below logs it.
        state.routine.await_resume();
    } catch (...) {
        state.over = true;
        Log::CurrentException("a routine of " + state.owner->Describe());
    }
}

}  // namespace velmora
