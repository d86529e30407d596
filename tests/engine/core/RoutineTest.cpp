/*
 * Runs coroutines on a component of one object and notes how far they get. A routine goes on when
 * the wait it stands at is over, be it a frame, game time, real time, a tween or another routine.
 * It ends early when it throws or when its object goes off.
 */
#include "engine/EngineTest.h"

namespace velmora {
namespace {

struct RoutineTest : EngineTest {
    Routine Steps(double pause) {
        trace.push_back("start");
        co_await Seconds(pause);
        trace.push_back("middle");
        co_await Inner();
        trace.push_back("end");
    }

    Routine Inner() { co_await tween::Move(object, kUp, 0.5f); }

    Routine SwitchOff() {
        co_await NextFrame();
        object.SetActive(false);
        trace.push_back("finished the step");
        co_await NextFrame();
        trace.push_back("went on");
    }

    Routine Fail() {
        co_await RealSeconds(0.1);
        throw std::runtime_error("on purpose");
    }

    // Takes the inner routine by value, so that it lives in this coroutine's own frame while it is
    // awaited.
    Routine Await(Routine inner) {
        co_await inner;
        trace.push_back("went on");
    }

    GameObject& object = GameObject::Create("owner");
    Component& owner = object.AddComponent<Component>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndAWaitOfZeroYieldsOneFrame) {
    const RoutineHandle routine = owner.StartRoutine(Steps(0));
    EXPECT_EQ(Seen(), Trace{"start"});
    Frames(1);
    EXPECT_EQ(Seen(), Trace{"middle"});
    // Inner's move of half a second began in the frame just run and takes thirty more.
    Frames(29);
    EXPECT_TRUE(routine.running());
    Frames(1);
    EXPECT_EQ(Seen(), Trace{"end"});
    EXPECT_FALSE(routine.running());
}

TEST_F(RoutineTest, EndsWhenItsObjectGoesOffEvenForAnInstant) {
    owner.StartRoutine(Steps(0.1));
    object.SetActive(false);
    // Started on an inactive object, this one does not even get to note "start".
    owner.StartRoutine(Steps(0.1));
    object.SetActive(true);
    Play(1);
    EXPECT_EQ(Seen(), Trace{"start"});

    owner.StartRoutine(SwitchOff());
    Play(1);
    EXPECT_EQ(Seen(), Trace{"finished the step"});
}

TEST_F(RoutineTest, OnlyRealTimePassesAtScaleZeroAndAnExceptionEndsJustItsOwnRoutine) {
    Time::SetScale(0);
    owner.StartRoutine(Await(Fail()));
    const RoutineHandle other = owner.StartRoutine(Steps(0.1));
    Play(1);
    EXPECT_EQ(Seen(), Trace{"start"});
    // Await ends along with Fail: one error for the two, and no "went on".
    EXPECT_EQ(Log::errorCount(), 1);
    EXPECT_TRUE(other.running());
}

}  // namespace
}  // namespace velmora
