#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

class World;

/// The order of one frame. Components' own handlers run where the comments say.
enum class Phase {
    Scenes,
    // First frames.
    Input,
    // For each physics step: OnPhysicsStep, and then
    Triggers,
    // OnUpdate.
    Tweens,
    Routines,
    Navigation,
    Animation,
    Effects,
    // OnLateUpdate.
    EndOfFrame,
};

/// Engine-side work done in one phase of every frame. A system is made on first use, as `PerRun<MySystem>()`.
class System {
public:
    explicit System(Phase phase);
    System(const System&) = delete;
    virtual ~System() = default;

    virtual void Step() = 0;
};

/// The clocks behind the Time functions.
struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

/// One run of the game: its objects, clocks and randomness. There is one at a time, and it is driven from outside.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    /// Runs no handler: without Quit() first, this is what a killed process leaves behind.
    ~Engine();

    static Engine& Current() { return *current_; }
    static bool running() { return current_ != nullptr; }

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);
    /// Tells the components that the application has lost the foreground, or has it back.
    void SetPaused(bool paused);
    /// Runs the quit handlers, then disables and destroys every object.
    void Quit();

    bool quitting() const { return quitting_; }
    World& world() { return *world_; }
    Clock& clock() { return clock_; }

    template <class T>
    T& State() {
        static const std::size_t slot = slotCount_++;
        if (slot >= slots_.size() || !slots_[slot]) Keep(slot, std::make_shared<T>());
        return *static_cast<T*>(slots_[slot]);
    }

private:
    friend class System;

    void Keep(std::size_t slot, std::shared_ptr<void> state);
    void Run(Phase phase);
    void RunPhysicsSteps();

    static inline Engine* current_ = nullptr;
    static inline std::size_t slotCount_ = 0;

    Clock clock_;
    double physicsDebt_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
    std::unique_ptr<World> world_;
    std::array<std::vector<System*>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> systems_;
    std::vector<void*> slots_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> states_;
};

/// This run's one T, made on first use. It stands in for a static, and survives scene loads but not the Engine.
template <class T>
T& PerRun() {
    return Engine::Current().State<T>();
}

}  // namespace velmora
