/*
 * Walks agents through two rooms joined by a door and checks paths, avoidance, carving and
 * sliding. NavFloor supplies the ground, NavObstacle cuts holes in it, and a NavAgent moves over
 * what is left, either toward a destination as frames pass or at once by the offset given to Move.
 * Agents keep their centre about 0.25 from an obstacle: the wall's face lies at x = -0.1, so they
 * stop at -0.35. The tile cache is tested by itself, without an engine.
 */
#include "engine/navigation/Navigation.h"

#include "engine/EngineTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavTile.h"

namespace velmora {
namespace {

/// Two rooms, west and east of a wall at x = 0 with a narrow door at z = 3.
struct NavigationTest : EngineTest {
    NavigationTest() {
        root.AddChild("west", {-5, 0, 0}).AddComponent<NavFloor>(Vec2{10, 10});
        root.AddChild("east", {5, 0, 0}).AddComponent<NavFloor>(Vec2{10, 10});
        // The two blocks cover z from -5 to 2.4 and from 3.6 to 5, which leaves a door 1.2 wide.
        Block({0, 0, -1.3f}, {0.2f, 7.4f});
        Block({0, 0, 4.3f}, {0.2f, 1.4f});
    }

    GameObject& Block(const Vec3& at, const Vec2& size) {
        return root.AddChild("block", at).AddComponent<NavObstacle>(size).gameObject();
    }
    NavAgent& Agent(const Vec3& at) { return root.AddChild("agent", at).AddComponent<NavAgent>(); }

    GameObject& root = GameObject::Create("floor");
};

TEST_F(NavigationTest, ACrowdPassesOneDoorBothWaysAndRestsExactlyOnSharedPoints) {
    const Vec3 west{-6.13f, 0, -2.71f}, east{1.01f, 0, 3.02f};
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 40; ++i) {
        // Odd agents start in the east and even ones in the west. They are sent to the other room,
        // so twenty come to share one point.
        const float side = i % 2 ? 1 : -1;
        crowd.push_back(&Agent({side * Random::Range(1.0f, 9.0f), 0, Random::Range(-4.0f, 4.0f)}));
        crowd.back()->SetDestination(side > 0 ? west : east);
    }
    Play(15);
    for (int frame = 0; frame < 10; ++frame, Frames(1)) {
        for (NavAgent* agent : crowd) {
            ASSERT_LT(Distance(agent->transform().position(), agent->destination()), 1e-4f);
            ASSERT_EQ(agent->velocity(), kZero);
            // Asking again for the point where an agent already rests must not stir it; the next
            // round checks that.
            agent->SetDestination(agent->destination());
        }
    }
}

TEST_F(NavigationTest, WalkersStepRoundEachOther) {
    NavAgent& first = Agent({-9, 0, 0});
    NavAgent& second = Agent({-1, 0, 0});
    // The two swap places along one line, so their distance would pass through zero if neither
    // gave way.
    first.SetDestination(second.transform().position());
    second.SetDestination(first.transform().position());
    float nearest = 100;
    for (int frame = 0; frame < 300; ++frame, Frames(1)) {
        nearest = std::min(nearest, Distance(first.transform().position(), second.transform().position()));
    }
    EXPECT_GT(nearest, 0.3f);
    EXPECT_FALSE(first.hasPath() || second.hasPath());
}

TEST_F(NavigationTest, WalkersMeetingInAStripBesideARowOfSeatsBothGetThrough) {
    // One leaves a seat in the strip between the row and a wall as another comes round the row's end for the seat
    // beside it. They meet at the end, where stepping round each other turned each against a fixture, and held both
    // there for ever.
    Block({5, 0, 0}, {2, 0.6f});
    // Leaves a strip 0.9 wide, from z = -1.2 to -0.3. With 0.25 kept clear on both sides, centres
    // have 0.4 to pass in.
    Block({5, 0, -1.5f}, {6, 0.6f});
    const Vec3 seat{5.67f, 0, -0.77f}, beside{5.55f, 0, -0.71f}, north{3.99f, 0, 1.16f};
    NavAgent& leaving = Agent(seat);
    NavAgent& coming = Agent(north);
    leaving.SetDestination(north);
    coming.SetDestination(beside);
    Play(10);
    EXPECT_LT(Distance(leaving.transform().position(), north), 1e-3f);
    EXPECT_LT(Distance(coming.transform().position(), beside), 1e-3f);
}

TEST_F(NavigationTest, CarvingClosesAndReopensTheWay) {
    const Vec3 from{-3, 0, 0}, to{3, 0, 0};
    // The way bends round the nearer door post at (-0.35, 2.65) and (0.35, 2.65): two legs of 3.75
    // and 0.7 between them make 8.2.
    EXPECT_NEAR(Navigation::FindPath(from, to).length(), 8.2f, 0.3f);

    GameObject& door = Block({0, 0, 3}, {0.2f, 1.2f});
    EXPECT_FALSE(Navigation::FindPath(from, to).complete);
    NavAgent& agent = Agent(from);
    agent.SetDestination(to);
    Play(5);
    EXPECT_LT(agent.transform().position().x, 0);

    tween::Move(door, {-8, 0, 3}, 0.2f);
    // Lets the door arrive and the way reopen before the agent asks for its path again.
    Play(0.5);
    agent.SetDestination(to);
    Play(6);
    EXPECT_LT(Distance(agent.transform().position(), to), 1e-4f);
    EXPECT_FALSE(Navigation::IsOnMesh(door.position()));
}

TEST_F(NavigationTest, FurnitureCarvesWhereverItStandsAlsoWhereItStoodBefore) {
    const Vec3 from{-3, 0, 0}, to{3, 0, 0}, doorway{0, 0, 3}, aside{-6, 0, -2}, elsewhere{-6, 0, 2};
    GameObject& door = Block(aside, {0.2f, 1.2f});
    // The list returns to places the door has left, so a hole that lingers, or one that fails to
    // come back, would show.
    for (const Vec3& place : {doorway, aside, doorway, aside, elsewhere, doorway}) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.z);
        door.SetPosition(place);
        // No frame runs in this test, so the mesh is brought up to date by hand.
        Navigation::Rebuild();
        EXPECT_EQ(Navigation::FindPath(from, to).complete, place != doorway);
        for (const Vec3& spot : {aside, elsewhere}) EXPECT_EQ(Navigation::IsOnMesh(spot), spot != place);
    }
}

TEST(NavTileCacheTest, KeepsTheMostRecentlyUsedTiles) {
    constexpr int kMost = NavTileCache::kMostTiles;
    NavTileCache cache;
    int made = 0;
    // Each tile's data is as long as its x is high, so that a mix-up shows.
    const auto find = [&](int x) {
        return cache
            .Find({{x, 0}, {}, {}},
                  [&](const NavTileCache::Sources& sources) {
                      ++made;
                      return NavTileCache::Data(static_cast<std::size_t>(sources.tile.x) + 1);
                  })
            .size();
    };
    for (int x = 0; x < kMost; ++x) find(x);
    // Makes tile 0 recent again; without this it would be the one to make way, not tile 1.
    find(0);
    EXPECT_EQ(find(kMost), kMost + 1u) << "tile 1, the least recently used, makes way";
    EXPECT_EQ(made, kMost + 1);
    EXPECT_EQ(find(0), 1u);
    EXPECT_EQ(find(2), 3u);
    EXPECT_EQ(made, kMost + 1);
    // Tiles 0 and 2 were still held, but tile 1 has to be made a second time.
    EXPECT_EQ(find(1), 2u);
    EXPECT_EQ(made, kMost + 2);
}

TEST_F(NavigationTest, OffsetsSlideAlongWalls) {
    NavAgent& player = Agent({-1, 0, -4});
    // Sixty steps of 0.05 add up to 3: z goes the whole way from -4 to -1, while x stops at the
    // wall.
    for (int step = 0; step < 60; ++step) player.Move({0.05f, 0, 0.05f});
    EXPECT_NEAR(player.transform().position().x, -0.35f, 0.06f);
    EXPECT_NEAR(player.transform().position().z, -1, 0.01f);
}

TEST_F(NavigationTest, AShallowStepAlongAWallKeepsHalfItsPaceButAHeadOnOneDoesNot) {
    // Thirteen steps reach the wall; the other 47 slide along it.
    const struct {
        float across;
        float slidePerStep;
    } cases[] = {
        {0.0125f, 0.5f * glm::length(Vec2{0.05f, 0.0125f})},
        {0.005f, 0.005f},
    };
    for (const auto& [across, slidePerStep] : cases) {
        SCOPED_TRACE(across);
        NavAgent& player = Agent({-1, 0, -4});
        for (int step = 0; step < 60; ++step) player.Move({0.05f, 0, across});
        EXPECT_NEAR(player.transform().position().x, -0.35f, 0.06f);
        EXPECT_NEAR(player.transform().position().z, -4 + 13 * across + 47 * slidePerStep, 0.1f);
    }
}

TEST_F(NavigationTest, AHeadOnStepGetsRoundADoorPostButStaysAtAFlatWall) {
    // The wall ends at z = 2.4, so a centre can pass from about 2.65 on; this one is 0.05 short of
    // that.
    NavAgent& atThePost = Agent({-1, 0, 2.6f});
    NavAgent& atTheWall = Agent({-1, 0, 0});
    for (int step = 0; step < 60; ++step) {
        atThePost.Move({0.05f, 0, 0});
        atTheWall.Move({0.05f, 0, 0});
    }
    EXPECT_GT(atThePost.transform().position().x, 0.3f);
    EXPECT_NEAR(atTheWall.transform().position().x, -0.35f, 0.06f);
    EXPECT_NEAR(atTheWall.transform().position().z, 0, 0.01f);
}

TEST_F(NavigationTest, AnAgentOffTheMeshSnapsToItButNotIntoAPocket) {
    NavAgent& outside = Agent({-11, 1, 0});
    NavAgent& cornered = Agent({-9, 0, -4.5f});
    Frames(1);
    EXPECT_TRUE(Navigation::IsOnMesh(outside.transform().position()));

    // Together with the floor's edges the two blocks enclose a pocket, x from -10 to -9.1. It is
    // nearer to the agent at x = -9 than the open floor, which starts at -7.9 in the east, yet a
    // complete path to the other room shows that the agent was not put there.
    Block({-8.5f, 0, -4.25f}, {1.2f, 1.5f});
    Block({-9, 0, -3.25f}, {2, 0.5f});
    Frames(1);
    EXPECT_TRUE(Navigation::FindPath(cornered.transform().position(), {3, 0, 0}).complete);
}

TEST_F(EngineTest, AWalkThroughAPathCornerOnItsOwnLineArrives) {
    // The floor's polygons meet at its centre, so the straight path from (x, -3) to (x, 3) turns there for x = 0.
    GameObject& root = GameObject::Create("floor");
    root.AddComponent<NavFloor>(Vec2{40, 40});
    for (const float x : {0.0f, 0.5f}) {
        SCOPED_TRACE(x);
        NavAgent& agent = root.AddChild("agent", {x, 0, -3}).AddComponent<NavAgent>();
        agent.SetDestination({x, 0, 3});
        Play(10);
        EXPECT_LT(Distance(agent.transform().position(), {x, 0, 3}), 1e-3f);
    }
}

}  // namespace
}  // namespace velmora
