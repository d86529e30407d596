/*
 * Drives tweens, delayed calls and sequences through the engine and checks values and callbacks at
 * chosen moments. A tween belongs to an object, and Kill, IsTweening and Destroy reach it through
 * that object. Moves and sequences run on game time, which Time::SetScale slows or stops, while a
 * DelayedCall counts real time.
 */
#include "engine/EngineTest.h"

namespace velmora {
namespace {

struct TweenTest : EngineTest {
    GameObject& object = GameObject::Create("object");
};

TEST_F(TweenTest, GoesOnWhileInactiveAndEndsWithItsTarget) {
    object.SetActive(false);
    tween::Move(object, kUp, 1).OnComplete(Note("moved"));
    tween::DelayedCall(object, 2, Note("called"));
    Play(0.5);
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(object.position().y, 0.75f, 1e-4f) << "the default ease is OutQuad";
    Play(0.5);
    // Takes the call due at 2 seconds with it, so "called" is not heard.
    Destroy(object);
    Play(2);
    EXPECT_EQ(Seen(), Trace{"moved"});
}

TEST_F(TweenTest, DelayedCallsFireInTimeOrderThenSchedulingOrderAndNeverInline) {
    tween::DelayedCall(object, 0.2f, Note("last"));
    tween::DelayedCall(object, 0.1f, Note("second"));
    tween::DelayedCall(object, 0.1f, Note("third"));
    // Even a delay of 0 waits for the next step.
    tween::DelayedCall(object, 0, Note("first"));
    tween::Sequence(object).SetDelay(0.25f).OnComplete(Note("empty sequence"));
    EXPECT_EQ(Seen(), Trace{});
    engine.Step(0.3);
    EXPECT_EQ(Seen(), (Trace{"first", "second", "third", "last", "empty sequence"}));
}

TEST_F(TweenTest, WaitingOutADelayKeepsKillsQueriesTimingChangesAndTheClockOfItsKind) {
    GameObject& other = GameObject::Create("other");
    tween::DelayedCall(object, 2, Note("real 2"));
    tween::DelayedCall(other, 1, Note("real 1"));
    const Tween stretched = tween::DelayedCall(other, 1, Note("real 1 stretched to 3"));
    const Tween shortened = tween::DelayedCall(object, 5, Note("real 5 shortened to 1.5"));
    tween::Sequence(object).SetDelay(1).OnComplete(Note("game 1"));
    const Tween killed = tween::DelayedCall(other, 1, Note("killed"));
    tween::MoveAxis(object, 1, 1, 0.5f).SetDelay(1.5f).SetEase(Ease::Linear).OnComplete(Note("moved by game 2"));
    Play(0.5);
    // Game time now runs at half speed. After 0.75 seconds more, real time is 1.25 and game time
    // 0.875; after another 0.75 they are 2 and 1.25.
    Time::SetScale(0.5f);
    EXPECT_TRUE(tween::IsTweening(other));
    killed.Kill();
    // A new delay counts from the tween's creation, not from this call: these two fall due at real
    // times 3 and 1.5.
    stretched.SetDelay(3);
    shortened.SetDelay(1.5f);
    Play(0.75);
    EXPECT_EQ(Seen(), Trace{"real 1"});
    Play(0.75);
    EXPECT_EQ(Seen(), (Trace{"real 5 shortened to 1.5", "game 1", "real 2"}));
    Time::SetScale(1);
    Play(0.5);
    EXPECT_EQ(Seen(), Trace{});
    EXPECT_NEAR(object.position().y, 0.5f, 1e-3f) << "moving since game time 1.5, now 1.75";
    Play(0.5);
    EXPECT_EQ(Seen(), (Trace{"moved by game 2", "real 1 stretched to 3"}));
    EXPECT_FALSE(tween::IsTweening(object) || tween::IsTweening(other));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndSharesATransform) {
    tween::MoveAxis(object, 0, 10, 1).SetDelay(1).SetEase(Ease::Linear);
    tween::MoveAxis(object, 1, 3, 1.5f);
    Play(0.5);
    // The x tween reads its start when its delay ends at 1 second, so it goes from 8 to 10 and is
    // at 9 halfway. The y tween goes on from its own start and overrules the 0 set here.
    object.SetPosition({8, 0, 0});
    Play(1);
    EXPECT_LT(Distance(object.position(), {9, 3, 0}), 1e-3f);
}

TEST_F(TweenTest, AKillSkipsTheCompletionUnlessAskedAndIsSafeInsideOne) {
    tween::Move(object, kUp, 1).OnComplete(Note("skipped"));
    tween::Kill(object);
    // A kill with completion jumps to the end even during the delay. The second handler kills
    // again from inside the completion, which must not run the first handler twice.
    tween::Scale(object, 2, 1).SetDelay(5).OnComplete(Note("completed")).OnComplete([&] { tween::Kill(object, true); });
    tween::Kill(object, true);
    Play(7);
    EXPECT_EQ(Seen(), Trace{"completed"});
    EXPECT_EQ(object.position(), kZero);
    EXPECT_EQ(object.localScale(), Vec3(2));
}

TEST_F(TweenTest, AKillByObjectEndsThatObjectsTweensInCreationOrderAmongManyThatCameAndWent) {
    tween::DelayedCall(object, 5, Note("first"));
    // Enough short-lived tweens on other objects, half of them gone, that the bookkeeping is tidied several times.
    for (int i = 0; i < 2000; ++i) {
        GameObject& passer = GameObject::Create("passer");
        tween::DelayedCall(passer, 0.01f, Note("passed"));
        if (i % 2 == 0) Destroy(passer);
    }
    Play(0.1);
    // The thousand passers that were destroyed took their calls with them.
    EXPECT_EQ(Seen().size(), 1000u);
    // A new object may take the place of one that has gone: only its own tweens are its.
    GameObject& newcomer = GameObject::Create("newcomer");
    tween::DelayedCall(newcomer, 5, Note("newcomer"));
    tween::Move(object, kUp, 1).OnComplete(Note("second"));
    // "second" would be due long before "first"; the kill completes them in the order they were
    // made.
    tween::Kill(object, true);
    EXPECT_EQ(Seen(), (Trace{"first", "second"}));
    tween::Kill(newcomer, true);
    EXPECT_EQ(Seen(), Trace{"newcomer"});
    Play(6);
    EXPECT_EQ(Seen(), Trace{});
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndLoops) {
    // The scale runs beside the first move, so one pass lasts 2 seconds and two passes 4. At 1.5
    // the way back is half done.
    tween::Sequence(object)
        .Append(tween::Move(object, kUp, 1))
        .Join(tween::Scale(object, 2, 0.5f).OnComplete(Note("grown")))
        .AppendCallback(Note("up"))
        .Append(tween::Move(object, kZero, 1).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete(Note("done"));
    Play(1.5);
    EXPECT_NEAR(object.position().y, 0.5f, 1e-3f);
    Play(2.5);
    EXPECT_EQ(Seen(), (Trace{"grown", "up", "grown", "up", "done"}));

    // Yoyo counts the way back as a loop: up in the first second, down in the second.
    tween::Move(object, kUp, 1).SetLoops(2, LoopType::Yoyo);
    Play(3);
    EXPECT_EQ(object.position(), kZero);
}

TEST(EaseTest, MatchesTheStandardCurves) {
    // Worked by hand, InOutQuad gives 2 * 0.25 * 0.25 = 0.125. InBack dips below 0 before it
    // rises, so a result may lie outside 0 to 1.
    const std::vector<std::pair<Easing, float>> atQuarter{
        {Ease::InSine, 0.07612f},   {Ease::InOutQuad, 0.125f},   {Ease::OutQuart, 0.68359f},
        {Ease::InBack, -0.06414f},  {Ease::OutBack, 0.81741f},   {Ease::OutBounce, 0.47266f},
        {Ease::InCubic, 0.015625f}, {Ease::InOutSine, 0.14645f}, {Easing(Ease::OutElastic, 1), 0.91161f}};
    for (const auto& [easing, value] : atQuarter) EXPECT_NEAR(easing(0.25f), value, 1e-4f) << int(easing.ease);
}

}  // namespace
}  // namespace velmora
