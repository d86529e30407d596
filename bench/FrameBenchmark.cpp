// What one logic frame of the engine costs. The budget for 100 walkers among 5,000 idle objects is 0.4 ms.

#include <benchmark/benchmark.h>

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"

namespace velmora {
namespace {

constexpr float kHalfFloor = 25;
constexpr int kFramesASecond = 60;
constexpr double kFrame = 1.0 / kFramesASecond;
/// Half of what a walker covers in a second.
constexpr float kWalkedDistance = 1;
const std::vector<std::string> kLimbs{"hips", "chest", "head", "left arm", "right arm", "left leg", "right leg"};

Vec3 Anywhere() {
    return {Random::Range(-kHalfFloor, kHalfFloor), 0, Random::Range(-kHalfFloor, kHalfFloor)};
}

ControllerPtr WalkController() {
    AnimationClip walk("Walk", 0.8f);
    for (const std::string& limb : kLimbs) walk.Turn(limb, {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}}, {0.8f, {30, 0, 0}}});
    const StateOptions blend{.blendClip = walk.Loop().Share(), .blendParameter = "Run"};
    return AnimatorController().State("Move", AnimationClip("Idle", 2).Loop().Share(), blend).Share();
}

class Wanderer final : public Component {
public:
    Wanderer(NavAgent& agent, Animator& animator) : agent_(agent), animator_(animator) {}

private:
    void OnUpdate() override {
        if (!agent_.hasPath()) agent_.SetDestination(Anywhere());
        animator_.SetFloat("Run", glm::length(agent_.velocity()));
    }

    NavAgent& agent_;
    Animator& animator_;
};

class Sleeper final : public Component {
    void OnUpdate() override { benchmark::ClobberMemory(); }
};

GameObject& AddWalker(GameObject& root, const ControllerPtr& controller) {
    GameObject& walker = root.AddChild("walker", Anywhere());
    for (const std::string& limb : kLimbs) walker.AddChild(limb);
    // As the game's characters are: posed by the renderer, for those in view.
    auto& animator = walker.AddComponent<Animator>(controller);
    animator.posesOnlyWhenDrawn = true;
    walker.AddComponent<CapsuleCollider>(0.3f, 1.6f).visitor = true;
    walker.AddComponent<Wanderer>(walker.AddComponent<NavAgent>(), animator);
    return walker;
}

/// Half are inactive with a handler and half active without one; a few are furniture or trigger volumes.
void AddIdleObject(GameObject& root, int index) {
    GameObject& object = root.AddChild("idle", Anywhere());
    if (index % 2) {
        object.SetActive(false);
        object.AddComponent<Sleeper>();
        return;
    }
    object.AddComponent<Component>();
    if (index < 300) object.AddComponent<NavObstacle>(Vec2{1.5f, 1});
    if (index < 400) object.AddComponent<BoxCollider>();
}

/// A frame as the game runs it: the logic, then the posing of every walker, since the camera sees the whole floor.
void Frame(Engine& engine) {
    engine.Step(kFrame);
    Animator::PoseForDrawing([](const Vec3&) { return true; });
}

/// How many walkers, in a second of frames, cover some ground and swing their legs.
int CountWalking(Engine& engine, const std::vector<GameObject*>& walkers) {
    const auto leg = [](const GameObject* walker) { return walker->FindChild("left leg")->localRotation(); };
    std::vector<Vec3> places;
    std::vector<Quat> legs;
    for (const GameObject* walker : walkers) {
        places.push_back(walker->position());
        legs.push_back(leg(walker));
    }
    std::vector<float> covered(walkers.size());
    for (int frame = 0; frame < kFramesASecond; ++frame) {
        Frame(engine);
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            covered[i] += glm::distance(walkers[i]->position(), std::exchange(places[i], walkers[i]->position()));
        }
    }
    int walking = 0;
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        walking += covered[i] > kWalkedDistance && leg(walkers[i]) != legs[i] ? 1 : 0;
    }
    return walking;
}

void LogicFrame(benchmark::State& state) {
    Engine engine;
    std::vector<GameObject*> walkers;
    Instantiate("floor", [&](GameObject& root) {
        root.AddComponent<NavFloor>(Vec2(2 * kHalfFloor));
        const ControllerPtr controller = WalkController();
        for (int i = 0; i < state.range(0); ++i) walkers.push_back(&AddWalker(root, controller));
        for (int i = 0; i < state.range(1); ++i) AddIdleObject(root, i);
    });
    Frame(engine);
    for ([[maybe_unused]] auto frame : state) Frame(engine);

    // What was timed has to be what was claimed.
    const int walking = CountWalking(engine, walkers);
    state.counters["walking"] = walking;
    if (walking != static_cast<int>(walkers.size())) state.SkipWithError("not every walker walks");
}

BENCHMARK(LogicFrame)
    ->ArgNames({"walkers", "idle"})
    ->Args({100, 5000})
    ->Args({100, 50000})
    ->Args({0, 5000})
    ->Args({0, 50000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
