/*
 * Checks the two guides that lead a player to a spot: a line on the floor and an arrow at the
 * screen's edge. The line tests build a small floor with a player, give DrawPath a destination,
 * step the engine and compare the line's last point with the target's position. The arrow tests
 * need no engine, as EdgeArrow::To turns a viewport position straight into a place, a roll and an
 * opacity.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Gameplay.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "presentation/guidance/DrawPath.h"
#include "presentation/guidance/SpotArrow.h"

namespace velmora {
namespace {

/// A floor with the player, whose guide line starts at its feet.
struct Hospital {
    Hospital() {
        floor.AddComponent<NavFloor>(Vec2{20, 10});
        player.SetPosition({-8, 0, 0});
        agent = player.AddComponent<NavAgent>();
        line = player.AddComponent<DrawPath>();
        line->m_LineRenderer = player.AddComponent<LineRenderer>();
        line->SetNavMesh(*agent);
        // The two targets differ in z alone and neither stands at the origin, so End() tells which
        // one the line leads to and whether it is drawn.
        target.SetPosition({8, 0, 2});
        other.SetPosition({8, 0, -2});
    }

    void Play(double seconds) {
        // The tolerance keeps rounding in the running sum from adding a step at the end.
        for (double done = 0; done < seconds - Time::kTolerance; done += Time::kPhysicsStep) {
            engine.Step(Time::kPhysicsStep);
        }
    }

    /// Where the line leads, or the origin when it is not drawn.
    Vec3 End() const { return points().size() > 1 ? points().back() : kZero; }
    const std::vector<Vec3>& points() const { return line->m_LineRenderer->points; }

    // The engine is declared first, so it exists before the objects are created and outlives the
    // references below.
    Engine engine;
    GameObject& floor = GameObject::Create("Floor");
    GameObject& player = GameObject::Create("Player");
    GameObject& target = GameObject::Create("Pad");
    GameObject& other = GameObject::Create("Other pad");
    Ref<NavAgent> agent;
    Ref<DrawPath> line;
};

class GuideLineTest : public testing::Test, protected Hospital {};

TEST(GuideLineLossTest, ALineThatLostItsWayFindsItAgainWhileThereIsATarget) {
    const struct {
        const char* name;
        std::function<void(Hospital&, bool)> lose;
    } cases[] = {
        {"agent switched off", [](Hospital& t, bool lost) { t.agent->SetEnabled(!lost); }},
        {"no floor under the player", [](Hospital& t, bool lost) { t.floor.SetActive(!lost); }},
    };
    for (const auto& [name, lose] : cases) {
        SCOPED_TRACE(name);
        Hospital floor;
        lose(floor, true);
        floor.line->SetDestination(floor.target);
        floor.Play(1.5);
        EXPECT_EQ(floor.End(), kZero);

        lose(floor, false);
        // No second SetDestination is made: the line has to keep its target and find the way by
        // itself.
        floor.Play(1.5);
        EXPECT_LT(Distance(floor.End(), floor.target.position()), 0.01f);

        floor.line->DisableDrawPath();
        floor.Play(1.5);
        EXPECT_TRUE(floor.points().empty());
    }
}

TEST_F(GuideLineTest, ATutorialHoldKeepsItsTargetUntilReleased) {
    line->SetDestination(target);
    line->SetIsTutorial(true);
    line->SetDestination(other);
    line->DisableDrawPath();
    Play(0.1);
    EXPECT_LT(Distance(End(), target.position()), 0.01f);

    line->SetIsTutorial(false);
    line->SetDestination(other);
    Play(0.1);
    EXPECT_LT(Distance(End(), other.position()), 0.01f);
}

TEST(EdgeArrowTest, PointsFromTheEdgeNearestTheSpotAndFadesInBeyondIt) {
    // Roll is in degrees, with 0 up, -90 right and -180 down. Opacity grows with the distance past
    // the edge: x of 1 gives 0, 1.025 gives 0.5 and 1.2 gives 1.
    const struct {
        const char* name;
        Vec3 spot;
        Vec2 viewport;
        float roll, opacity;
    } cases[] = {
        {"right, ahead", {1.2f, 0.5f, 5}, {0.97f, 0.5f}, -90, 1},
        // Behind the camera the picture is mirrored through the centre: the arrow is on the left, and low.
        {"right, behind", {1.2f, 0.5f, -5}, {0.03f, 0.7f / 3.4f}, -239.5345f, 1},
        {"above", {0.5f, 1.5f, 5}, {0.5f, 0.97f}, 0, 1},
        {"below, clear of the banner", {0.5f, -0.5f, 5}, {0.5f, 0.135f}, -180, 1},
        {"on the edge", {1, 0.5f, 5}, {0.97f, 0.5f}, -90, 0},
        {"a twentieth beyond", {1.025f, 0.5f, 5}, {0.97f, 0.5f}, -90, 0.5f},
    };
    for (const auto& [name, spot, viewport, roll, opacity] : cases) {
        SCOPED_TRACE(name);
        const EdgeArrow arrow = EdgeArrow::To(spot);
        EXPECT_NEAR(arrow.viewport.x, viewport.x, 1e-4f);
        EXPECT_NEAR(arrow.viewport.y, viewport.y, 1e-4f);
        // The roll is compared as it stands, so an equal angle a full turn away, such as 120.4655
        // for -239.5345, would fail.
        EXPECT_NEAR(arrow.roll, roll, 1e-3f);
        EXPECT_NEAR(arrow.opacity, opacity, 1e-4f);
    }
}

}  // namespace
}  // namespace velmora
