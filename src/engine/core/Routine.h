#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace velmora {

struct RoutineState;

/// A coroutine that a component runs with StartRoutine(), or that another routine awaits.
///
///     co_await NextFrame();    co_await Seconds(2);    co_await Until([this] { return ready_; });
///     co_await tween::Move(...);    co_await AnotherRoutine();
///
/// It outlives its caller's arguments, so it takes them by value or as a Ref. g++ 12 destroys a lambda written inside
/// a co_await expression twice: capture only pointers, references, Refs and numbers there.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) noexcept {
        handle_.promise().state = caller.promise().state;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Lets a started routine be watched or stopped. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

/// Something a routine waits for. It is asked once a frame, from the next frame on.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

/// Game time. A wait of 0 yields one frame.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double end_;
};

/// Real time, unaffected by the time scale.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() override;

private:
    double end_;
};

/// Goes straight on when the condition already holds.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition_(std::move(condition)) {}
    bool IsOver() override { return static_cast<bool>(condition_()); }
    bool await_ready() { return IsOver(); }

private:
    Condition condition_;
};

}  // namespace velmora
