/*
 * Checks how a staff walker turns to its target on arrival, how its speed behaves under the
 * rush-hour buff, and that a disabled agent takes no destination. A bare walker with an agent, an
 * animator and a mover stands on an empty floor, and the tests step the engine frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "staff/AiMover.h"

namespace velmora {
namespace {

class AiMoverTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    AiMoverTest() {
        GameObject::Create("Floor").AddComponent<NavFloor>(Vec2{20, 20});
        mover.m_NavMeshAgent = agent;
        mover.m_Animator = walker.AddComponent<Animator>(AnimatorController().State("Idle").Share());
    }

    /// Frames until the mover reports arrival at the target, or -1 when a second passes without.
    int FramesToSettle(const Transform& target) {
        for (int frame = 0; frame < 60; ++frame, engine.Step(kFrame)) {
            if (mover.IsStoppedMove(target)) return frame;
        }
        return -1;
    }

    // Members are built in this order, and each later initialiser uses an earlier member.
    Engine engine;
    GameObject& walker = GameObject::Create("Walker");
    NavAgent& agent = walker.AddComponent<NavAgent>();
    AiMover& mover = walker.AddComponent<AiMover>();
};

TEST_F(AiMoverTest, ArrivesFacingTheTargetAlsoAcrossNorth) {
    struct Case {
        float from, to;
        bool atOnce;
    };
    // From 359.996 to 0.003 is a turn of 0.007 degrees, though the plain difference is 359.993;
    // comparing raw angles would make the walker turn or never settle.
    for (const Case& c : {Case{0.004f, -0.004f, true}, Case{359.996f, 0.003f, true}, Case{10, 10, true},
                          Case{0, 90, false}, Case{350, 20, false}}) {
        walker.SetRotation(Yaw(c.from));
        GameObject& marker = GameObject::Create("Marker");
        marker.SetRotation(Yaw(c.to));

        const int frames = FramesToSettle(marker);
        ASSERT_GE(frames, 0) << c.from << " to " << c.to << " never settles";
        EXPECT_EQ(frames == 0, c.atOnce) << c.from << " to " << c.to;
        EXPECT_LT(Angle(walker.rotation(), marker.rotation()), 0.01f);
    }
}

TEST_F(AiMoverTest, ASpeedSetDuringRushHourWaitsForItsEnd) {
    agent.speed = 3.5f;
    mover.EnableBuffSpeed();
    EXPECT_FLOAT_EQ(agent.speed, 3) << "the stored speed, not the scene's";
    // The buffed speed stays at 2 * 1.5 = 3 while the new 4 is kept for later. It applies when the
    // buff ends, and the next buff builds on it: 4 * 1.5 = 6.
    mover.SetWalkspeed(4);
    EXPECT_FLOAT_EQ(agent.speed, 3);
    mover.DisaleBuffSpeed();
    EXPECT_FLOAT_EQ(agent.speed, 4);
    mover.EnableBuffSpeed();
    EXPECT_FLOAT_EQ(agent.speed, 6);
}

TEST_F(AiMoverTest, ADisabledAgentIgnoresANewDestination) {
    agent.SetEnabled(false);
    mover.SetMovePosition({5, 0, 5});
    agent.SetEnabled(true);
    for (int frame = 0; frame < 30; ++frame) engine.Step(kFrame);
    EXPECT_EQ(walker.position(), kZero);
}

}  // namespace
}  // namespace velmora
