/*
 * Drives one run of the game, frame by frame. Step() advances the clocks and then takes the
 * systems and the world's component handlers through the phases in a fixed order. Systems and
 * other per-run state are made on first use, kept in numbered slots and destroyed with the engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace velmora {
namespace {

/// After a stall the game slows down rather than leaping ahead. Real time still counts the stall.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

System::System(Phase phase) {
    // Registers with the current engine, so one must be running. Within a phase, systems step in
    // the order they were made.
    Engine::Current().systems_[static_cast<std::size_t>(phase)].push_back(this);
}

Engine::Engine(std::uint64_t seed) : world_(std::make_unique<World>()) {
    if (current_) throw std::logic_error("Only one engine can run at a time");
    current_ = this;
    Random::Seed(seed);
}

Engine::~Engine() {
    // The world goes while current_ still points here, so its teardown can reach per-run state.
    // That state then goes newest first; anything made anew meanwhile joins the back and is
    // destroyed too.
    world_.reset();
    while (!states_.empty()) {
        const auto [slot, state] = std::move(states_.back());
        states_.pop_back();
        slots_[slot] = nullptr;
    }
    current_ = nullptr;
}

void Engine::Step(double realSeconds) {
    // At scale 1, a stall of 2 seconds moves game time and the physics debt by 1/3 second, but
    // real time by 2.
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * clock_.scale;
    ++clock_.frame;
    clock_.realNow += realSeconds;
    clock_.now += gameSeconds;
    clock_.realDelta = static_cast<float>(realSeconds);
    clock_.delta = static_cast<float>(gameSeconds);
    physicsDebt_ += gameSeconds;

    Run(Phase::Scenes);
    world_->RunFirstFrames();
    Run(Phase::Input);
    RunPhysicsSteps();
    world_->RunUpdate();
    for (Phase phase : {Phase::Tweens, Phase::Routines, Phase::Navigation, Phase::Animation, Phase::Effects}) {
        Run(phase);
    }
    world_->RunLateUpdate();
    Run(Phase::EndOfFrame);
    world_->FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    world_->Broadcast(&Component::OnFocus, !paused);
    world_->Broadcast(&Component::OnPause, paused);
}

void Engine::Quit() {
    if (std::exchange(quitting_, true)) return;
    world_->Broadcast(&Component::OnQuit);
    world_->DestroyAll(true);
}

void Engine::Keep(std::size_t slot, std::shared_ptr<void> state) {
    // Slot numbers are shared by all engines of the process, so a run may ask for a high one
    // first. The gaps hold null, which State() reads as not yet made.
    slots_.resize(std::max(slots_.size(), slot + 1));
    slots_[slot] = state.get();
    states_.emplace_back(slot, std::move(state));
}

void Engine::Run(Phase phase) {
    const auto& systems = systems_[static_cast<std::size_t>(phase)];
    // Goes by index because a step may create a system of this same phase, which grows the vector.
    for (std::size_t i = 0; i < systems.size(); ++i) Guarded([&] { systems[i]->Step(); });
}

void Engine::RunPhysicsSteps() {
    // Handlers called during physics see the fixed step as the clock's delta; the frame's own
    // returns afterwards.
    const float frameDelta = std::exchange(clock_.delta, Time::kPhysicsStep);
    // A debt of 2.5 steps runs two and carries half a step over. The tolerance admits a step that
    // rounding left a hair short.
    for (; physicsDebt_ + Time::kTolerance >= Time::kPhysicsStep; physicsDebt_ -= Time::kPhysicsStep) {
        world_->RunPhysicsStep();
        world_->RunFirstFrames();
        Run(Phase::Triggers);
    }
    clock_.delta = frameDelta;
}

}  // namespace velmora
