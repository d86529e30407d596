/*
 * Steps the physics and checks which trigger handlers run, and in what order. In the fixture a
 * walker, marked as a visitor, stands inside the box of a pad while its Ear takes notes; Step()
 * advances by one physics step and returns them. A pair counts when at least one of the two is a
 * visitor, and both objects hear of it: enter and stay in the first step of contact, stay while it
 * lasts, exit when they part.
 */
#include "engine/EngineTest.h"
#include "engine/physics/Collider.h"

namespace velmora {
namespace {

struct Ear : Component {
    explicit Ear(std::vector<std::string>& lines) : trace(lines) {}
    void OnTriggerEnter(Collider&) override { trace.push_back("enter"); }
    void OnTriggerStay(Collider&) override { trace.push_back("stay"); }
    void OnTriggerExit(Collider&) override { trace.push_back("exit"); }
    std::vector<std::string>& trace;
};

struct TriggerTest : EngineTest {
    TriggerTest() {
        walker.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
        walker.AddComponent<Ear>(trace);
    }

    Trace Step() {
        engine.Step(Time::kPhysicsStep);
        return Seen();
    }

    GameObject& walker = GameObject::Create("walker");
    GameObject& pad = GameObject::Create("room").AddChild("pad");
    BoxCollider& volume = pad.AddComponent<BoxCollider>(Vec3{2, 1, 1});
};

TEST_F(TriggerTest, EntersStaysAtRestAndExits) {
    EXPECT_EQ(Step(), (Trace{"enter", "stay"}));
    EXPECT_EQ(Step(), Trace{"stay"});
    // The capsule, 0.3 in radius, now reaches back to x = 0.95, just inside the box's end at 1.
    // Once the box is turned by 90 degrees it ends at 0.5, and contact is lost.
    walker.SetPosition({1.25f, 0, 0});
    EXPECT_EQ(Step(), Trace{"stay"});
    pad.SetRotation(Yaw(90));
    EXPECT_EQ(Step(), Trace{"exit"});
    EXPECT_EQ(Step(), Trace{});
}

TEST_F(TriggerTest, SwitchingOffFiresNoExitAndSwitchingOnOrGrowingEnters) {
    Step();
    // Off and on again between two steps: the old contact is forgotten, so it starts anew with an
    // enter and without an exit.
    volume.SetEnabled(false);
    volume.SetEnabled(true);
    EXPECT_EQ(Step(), (Trace{"enter", "stay"}));
    pad.SetActive(false);
    EXPECT_EQ(Step(), Trace{});

    // At scale 0 the volume is switched on but touches nothing.
    pad.SetLocalScale(0);
    pad.SetActive(true);
    EXPECT_EQ(Step(), Trace{});
    pad.SetLocalScale(1);
    EXPECT_EQ(Step(), (Trace{"enter", "stay"}));
    Destroy(pad);
    EXPECT_EQ(Step(), Trace{});
}

TEST_F(TriggerTest, BothObjectsHearButNotTheirParents) {
    Trace padHeard, parentHeard;
    pad.AddComponent<Ear>(padHeard);
    pad.parent()->AddComponent<Ear>(parentHeard);
    // Overlaps the pad's box but stays clear of the walker, so it adds no note unless two volumes
    // at rest are paired.
    GameObject::Create("another pad").AddComponent<SphereCollider>(0.4f, Vec3{1, 0, 0});
    Step();
    EXPECT_EQ(padHeard, (Trace{"enter", "stay"})) << "two volumes that stand still ignore each other";
    EXPECT_EQ(parentHeard, Trace{});
}

TEST_F(TriggerTest, VisitorsMeetLongVolumesPastShortOnesAndEachOtherOnce) {
    struct Names : Component {
        explicit Names(Trace& lines) : heard(lines) {}
        void OnTriggerEnter(Collider& other) override {
            heard.push_back(name() + " meets " + other.gameObject().name());
        }
        const std::string& name() const { return gameObject().name(); }
        Trace& heard;
    };
    Trace heard;
    const auto place = [&](const std::string& name, float x, const Vec3& size) -> BoxCollider& {
        GameObject& object = GameObject::Create(name);
        object.SetPosition({x, 0, 0});
        object.AddComponent<Names>(heard);
        return object.AddComponent<BoxCollider>(size);
    };
    // Spans x from -10 to 10, with the benches lying along it. Of those, just the one at 9 touches
    // a visitor, the walker.
    place("corridor", 0, {20, 1, 1});
    for (const float x : {-6.0f, -3.0f, 3.0f, 9.0f}) place(fmt::format("bench {}", x), x, Vec3(1));
    place("visitor", 6, Vec3(1)).visitor = true;
    place("guest", 6.5f, Vec3(1)).visitor = true;
    walker.SetPosition({9, 0, 0});
    Step();
    // The order of pairs is left open, but both sides hear of a pair once, even when both are
    // visitors. The walker carries an Ear and no Names, so its own side is absent.
    EXPECT_THAT(heard,
                testing::UnorderedElementsAre("corridor meets walker", "corridor meets visitor", "corridor meets guest",
                                              "bench 9 meets walker", "visitor meets corridor", "visitor meets guest",
                                              "guest meets corridor", "guest meets visitor"));
}

TEST_F(TriggerTest, AVolumeAtRestIsMeasuredAgainWhenItsParentMovesItResizesOrItBecomesAVisitor) {
    volume.layer = 2;
    pad.parent()->SetPosition({5, 0, 0});
    EXPECT_EQ(Step(), Trace{});
    EXPECT_EQ(Step(), Trace{});
    // The walker stands at this point too, but the query for layer 2 leaves it out.
    EXPECT_TRUE(Physics::OverlapSphere(kZero, 0.1f, 2).empty());
    pad.parent()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere(kZero, 0.1f, 2).size(), 1u) << "a query between steps sees where it is now";
    EXPECT_EQ(Step(), (Trace{"enter", "stay"}));

    // Around x = 0.5 the small box starts at 0.45, beyond the walker's reach of 0.3; at size 2 it
    // starts at -0.5 and covers the walker again.
    volume.SetSize(Vec3(0.1f));
    EXPECT_EQ(Step(), Trace{"exit"});
    volume.SetSize(Vec3(2));
    EXPECT_EQ(Step(), (Trace{"enter", "stay"}));

    Trace padHeard;
    pad.AddComponent<Ear>(padHeard);
    GameObject& bench = GameObject::Create("bench");
    bench.SetPosition({1, 0, 0});
    auto& seat = bench.AddComponent<BoxCollider>();
    Step();
    padHeard.clear();
    seat.visitor = true;
    Step();
    EXPECT_EQ(padHeard, (Trace{"enter", "stay", "stay"})) << "the walker, then the bench that became a visitor";
}

TEST_F(TriggerTest, EveryVolumeOfAnObjectAtRestIsMeasuredAgainWhenItMovesAlsoAfterASpellOff) {
    pad.SetActive(false);
    GameObject& cart = GameObject::Create("cart");
    cart.SetPosition({5, 0, 0});
    cart.AddComponent<BoxCollider>(Vec3{0.5f, 1, 0.5f});
    auto& handle = cart.AddComponent<BoxCollider>(Vec3{0.5f, 1, 0.5f}, Vec3{0, 0, 0.4f});
    EXPECT_EQ(Step(), Trace{});
    handle.SetEnabled(false);
    EXPECT_EQ(Step(), Trace{});
    handle.SetEnabled(true);
    EXPECT_EQ(Step(), Trace{});
    // Both boxes have to follow this move, also the one that was off for a step. The enters of the
    // two come before their stays.
    cart.SetPosition({0.3f, 0, 0});
    EXPECT_EQ(Step(), (Trace{"enter", "enter", "stay", "stay"}));
}

TEST_F(TriggerTest, OverlapQueriesSelectByShapeAndLayer) {
    volume.layer = 2;
    pad.SetRotation(Yaw(45));
    EXPECT_EQ(Physics::OverlapSphere(kZero, 0.1f, 2), std::vector<Collider*>{&volume});
    // The turn points the box's long side toward (1, 0, -1), and this query reaches into that end.
    // The next one lies off the side, 1.13 from the centre where the box is 0.5 deep, though still
    // within the turned box's bounds along the axes, which extend to 1.06.
    EXPECT_EQ(Physics::OverlapBox({0.8f, 0, -0.8f}, Vec3(0.2f)).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({0.8f, 0, 0.8f}, Vec3(0.2f)).size(), 0u);
}

}  // namespace
}  // namespace velmora
