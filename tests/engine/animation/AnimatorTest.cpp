/*
 * Plays one small controller through an Animator and compares the events heard with the order
 * expected. The fixture builds the machine, its arm and the controller, and binds a noting handler
 * to five event names; a test then sets parameters and triggers, lets time pass and reads Seen(),
 * which hands over the notes gathered since its last call. The clips last 0.1 seconds, so one long
 * step runs through several of them, while a Speed of 0.1 spreads one over a second.
 */
#include "engine/animation/Animator.h"

#include "engine/EngineTest.h"

namespace velmora {
namespace {

struct AnimatorTest : EngineTest {
    static ControllerPtr Controller() {
        const ClipPtr work = AnimationClip("Work", 0.1f)
                                 .Move("arm", {{0, kZero}, {0.1f, kUp, Ease::Linear}})
                                 .Fire(0, "begin")
                                 .Fire(0.1f, "last instant")
                                 .Fire(0.05f, "middle")
                                 .Share();
        return AnimatorController()
            .State("Idle")
            .State("Work", work, {.speedParameter = "Speed"})
            .State("Spin", AnimationClip("Spin", 0.1f).Loop().Fire(0.1f, "lap").Share())
            .Transition("Idle", "Work", {.trigger = "Start", .fadeSeconds = 0})
            .Transition("Work", "Spin", {.trigger = "Go on", .exitTime = 1})
            .Share();
    }

    AnimatorTest() {
        for (const char* event : {"begin", "middle", "last instant", "lap", "extra"}) {
            animator.Bind(event, object, Note(event));
        }
    }

    GameObject& object = GameObject::Create("machine");
    GameObject& arm = object.AddChild("arm", kRight);
    Animator& animator = object.AddComponent<Animator>(Controller());
};

TEST_F(AnimatorTest, EventsFireOnceAndInOrderAcrossALongFrame) {
    animator.SetTrigger("Go on");
    animator.SetTrigger("Unknown");
    Play(1);
    animator.SetTrigger("Start");
    // In this one step Work takes 0.1 of the 0.32 seconds, and the 0.22 left hold two whole laps
    // of Spin. Speed was not set, and Work still runs at its normal rate.
    engine.Step(0.32);
    EXPECT_EQ(Seen(), (Trace{"begin", "middle", "last instant", "lap", "lap"})) << "\"Go on\" was latched";
    EXPECT_EQ(animator.stateName(), "Spin");
}

TEST_F(AnimatorTest, MovesPartsFromTheirRestAtTheSpeedAskedAndHoldsTheEnd) {
    animator.SetFloat("Speed", 0.1f);
    animator.SetTrigger("Start");
    Play(0.25);
    // A quarter of the clip has played, and the move adds to the arm's rest at kRight: (1, 0, 0)
    // becomes (1, 0.25, 0).
    EXPECT_LT(Distance(arm.localPosition(), {1, 0.25f, 0}), 1e-3f);
    Play(3);
    EXPECT_EQ(arm.localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(Seen(), (Trace{"begin", "middle", "last instant"}));
}

TEST_F(AnimatorTest, AnOverrideSwapNeitherLosesNorRepeatsEvents) {
    animator.SetFloat("Speed", 0.1f);
    animator.SetTrigger("Start");
    Play(0.25);
    // Comes in a quarter of the way through. Its "middle" at 0 lies behind already but is still
    // owed, "begin" must not come twice, and "last instant" fires although this clip lacks it.
    const ClipPtr other =
        AnimationClip("Other", 0.2f).Fire(0, "middle").Fire(0.15f, "begin").Fire(0.15f, "extra").Share();
    animator.SetOverrides(MakeAnimationSet({{"Work", other}}));
    EXPECT_NEAR(animator.progress(), 0.25f, 1e-3f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.1f);
    Play(3);
    EXPECT_EQ(Seen(), (Trace{"begin", "middle", "extra", "last instant"}));
}

TEST_F(AnimatorTest, SwappingAnOverrideSetAndBackRepeatsNoEvent) {
    animator.SetFloat("Speed", 0.1f);
    animator.SetTrigger("Start");
    Play(0.25);
    const ClipPtr other = AnimationClip("Other", 0.2f).Fire(0.18f, "extra").Share();
    animator.SetOverrides(MakeAnimationSet({{"Work", other}}));
    animator.SetOverrides({});
    Play(3);
    EXPECT_EQ(Seen(), (Trace{"begin", "middle", "extra", "last instant"}));
}

TEST_F(AnimatorTest, GoingOffInsideAnEventStartsAfresh) {
    // Joins the handler bound in the constructor rather than replacing it, so "middle" is still
    // noted.
    animator.Bind("middle", object, [&] { object.SetActive(false); });
    animator.SetTrigger("Start");
    animator.SetTrigger("Go on");
    engine.Step(0.3);
    object.SetActive(true);
    Play(1);
    EXPECT_EQ(Seen(), (Trace{"begin", "middle"}));
    EXPECT_EQ(animator.stateName(), "Idle");
    // The latched trigger is dropped as well; a trigger that is not set reads as 0.
    EXPECT_EQ(animator.GetFloat("Go on"), 0);
}

}  // namespace
}  // namespace velmora
