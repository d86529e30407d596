/*
 * Checks the life cycle of objects and components, and the scenes, transforms and events around
 * them, largely by having a Probe note the handlers it gets. The probes share the fixture's trace,
 * so the order across objects shows too, and Seen() empties it between stages. Some handlers run
 * inside the call that causes them, such as SetActive, others in a frame stepped by Frames().
 */
#include "engine/EngineTest.h"
#include "engine/core/Scenes.h"

namespace velmora {
namespace {

/// Notes each of its handlers, and lets a test act from inside them.
struct Probe : Component {
    explicit Probe(std::vector<std::string>& lines) : trace(lines) {}

    void Hear(const std::string& handler) {
        // Noted before the action runs, so that whatever the action sets off is listed after its
        // cause.
        trace.push_back(gameObject().name() + " " + handler);
        if (actions.contains(handler)) actions[handler]();
    }
    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnSceneReady() override { Hear("ready"); }
    void OnFirstFrame() override { Hear("first"); }
    void OnUpdate() override { Hear("update"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }
    using Component::Listen;

    std::vector<std::string>& trace;
    std::map<std::string, std::function<void()>> actions;
    Required<Transform> target;
};

using ObjectsTest = EngineTest;

TEST_F(ObjectsTest, ASceneCreatesEverythingBeforeItIsReadyAndBeforeAnyFirstFrame) {
    Ref<GameObject> late;
    Scenes::Register("scene", [&](GameObject& root) {
        root.AddChild("a").AddComponent<Probe>(trace);
        root.AddChild("b").AddComponent<Probe>(trace);
        late = root.AddChild("late");
        late->AddComponent<Probe>(trace);
        // The component has been added, but creation waits until the scene is built, so this one
        // gets no handler until it is first switched on.
        late->SetActive(false);
    });
    Scenes::LoadNow("scene");
    EXPECT_EQ(Seen(), (Trace{"a create", "b create", "a enable", "b enable", "a ready", "b ready"}));
    EXPECT_EQ(FindObjects<Probe>().size(), 2u);
    Frames(1);
    EXPECT_EQ(Seen(), (Trace{"a first", "b first", "a update", "b update"}));

    late->SetActive(true);
    late->SetActive(false);
    late->SetActive(true);
    // Create comes once, at the first switching on; the next one repeats enable alone. "ready" is
    // not caught up on.
    EXPECT_EQ(Seen(), (Trace{"late create", "late enable", "late disable", "late enable"}));
    Frames(1);
    EXPECT_EQ(Seen(), (Trace{"late first", "a update", "b update", "late update"}));
}

TEST_F(ObjectsTest, AnObjectMaySwitchItselfOffWhileBeingCreated) {
    GameObject& object = Instantiate("shy", [&](GameObject& root) {
        // The action can be set after AddComponent because create waits for the builder to return.
        // Switching the root off there keeps the root from being enabled and the child from being
        // created.
        root.AddComponent<Probe>(trace).actions["create"] = [&root] { root.SetActive(false); };
        root.AddChild("child").AddComponent<Probe>(trace);
    });
    Frames(1);
    EXPECT_EQ(Seen(), Trace{"shy create"});
    EXPECT_TRUE(object.FindChild("child")->activeSelf());

    object.SetActive(true);
    EXPECT_EQ(Seen(), (Trace{"child create", "shy enable", "child enable"}));
}

TEST_F(ObjectsTest, AHeldLoadWaitsAndThenLeavesOnlyKeptObjects) {
    Scenes::Register("next", [](GameObject&) {});
    const Ref<Probe> doomed = GameObject::Create("doomed").AddComponent<Probe>(trace);
    const Ref<GameObject> kept = GameObject::Create("kept");
    KeepAcrossScenes(*kept);

    const auto load = Scenes::Load("next");
    load->allowActivation = false;
    // Owned by the kept object, so that the subscription outlives the change of scene.
    load->completed.Subscribe(*kept, Note("completed"));
    Frames(5);
    EXPECT_FLOAT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(doomed);

    Seen();
    load->allowActivation = true;
    Frames(1);
    EXPECT_EQ(Seen(), (Trace{"doomed disable", "doomed destroy", "completed"}));
    EXPECT_TRUE(kept);
    // A new Probe, made once the old one has gone, must not bring the old Ref back to life.
    GameObject::Create("successor").AddComponent<Probe>(trace);
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->SetEnabled(true), std::logic_error);
}

TEST_F(ObjectsTest, AHandlerThatThrowsOrDestroysDoesNotStopTheFrame) {
    auto& first = GameObject::Create("a").AddComponent<Probe>(trace);
    auto& second = GameObject::Create("b").AddComponent<Probe>(trace);
    GameObject::Create("c").AddComponent<Probe>(trace);
    Frames(1);
    Seen();
    // b is destroyed before its turn and gets no update. Then target, a Required reference left
    // unset, throws; the error is logged and c still updates.
    first.actions["update"] = [&] {
        Destroy(second.gameObject());
        first.target->SetPosition(kZero);
    };
    Frames(1);
    EXPECT_EQ(Seen(), (Trace{"a update", "b disable", "b destroy", "c update"}));
    EXPECT_EQ(Log::errorCount(), 1);
    EXPECT_EQ(first.MissingReferences(), Trace{"Transform*"});
}

TEST_F(ObjectsTest, ReparentingKeepsTheWorldPoseAndSurvivesScaleZero) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetLocalPose({{1, 2, 3}, Yaw(90), Vec3(2)});
    GameObject& child = parent.AddChild("child", kForward);
    // Forward (0, 0, 1) doubled is (0, 0, 2); the quarter turn makes it (2, 0, 0), and adding (1,
    // 2, 3) gives (3, 2, 3).
    EXPECT_LT(Distance(child.position(), {3, 2, 3}), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.localPosition(), {3, 2, 3}), 1e-5f);
    EXPECT_NEAR(child.eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(child.localScale(), Vec3(2));

    // Under scale 0 no local position can reproduce the world pose: the child lands on its parent
    // and keeps its scale of 2.
    parent.SetLocalScale(0);
    child.SetParent(parent);
    parent.SetLocalScale(1);
    EXPECT_EQ(child.position(), parent.position());
    EXPECT_EQ(child.worldScale(), Vec3(2));
}

TEST_F(ObjectsTest, ListenersMayChangeAnEventWhileItIsRaisedAndEndWithTheirOwners) {
    Event<int> event;
    Object first, second;
    auto& probe = GameObject::Create("probe").AddComponent<Probe>(trace);
    event.Subscribe(first, [&](int depth) {
        if (depth > 0) return;
        event.Unsubscribe(second);
        event.Subscribe(first, Note("late"));
        event.Raise(1);
    });
    event.Subscribe(second, Note("removed"));
    probe.Listen(event, [&](int depth) { trace.push_back(std::to_string(depth)); });
    Seen();
    event.Raise(0);
    // The nested Raise(1) reaches the probe and the new listener. Back in Raise(0) the removed
    // listener is skipped, and "late", added during that raise, is not part of it.
    EXPECT_EQ(Seen(), (Trace{"1", "late", "0"}));

    probe.SetEnabled(false);
    event.Unsubscribe(first);
    {
        Object brief;
        event.Subscribe(brief, Note("brief"));
    }
    EXPECT_FALSE(event.HasListeners());

    Object lasting;
    {
        Object owner;
        // Bound to two lifetimes: lasting still lives, but the end of owner is enough to silence
        // the listener.
        event.SubscribeWhile(lasting.life(), owner, Note("outlived its owner"));
    }
    Seen();
    event.Raise(0);
    EXPECT_EQ(Seen(), Trace{});
}

}  // namespace
}  // namespace velmora
