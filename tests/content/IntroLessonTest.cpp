/*
 * Plays a small purpose-built floor from the taxi ride to the end of the cash lesson. Each test
 * loads the scene, then steps the engine until a condition holds or its time runs out. The stages
 * follow one another: the end of the ride shows the key spot and starts the progression, a payment
 * at the chair brings up the lesson, and collecting the bills ends it. The tests therefore wait
 * for one stage before they act on the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/guidance/Arrows.h"
#include "content/guidance/Intro.h"
#include "content/guidance/Lessons.h"
#include "content/kit/Kit.h"
#include "content/labels/Labels.h"
#include "content/money/Cash.h"
#include "content/progression/Steps.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/money/ClientPayMoney.h"
#include "core/money/Money.h"
#include "core/progression/GameProgressionManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/unlock/Key.h"
#include "core/upgrades/UpgradeController.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/cosmetic/Pulses.h"
#include "presentation/guidance/DrawPath.h"
#include "presentation/tutorial/Taxi.h"
#include "presentation/tutorial/TutorialArrow.h"
#include "presentation/tutorial/TutorialLock.h"
#include "production/Tags.h"
#include "production/player/CameraHolder.h"
#include "production/player/Mover.h"
#include "support/GameState.h"

namespace velmora::content {
namespace {

constexpr double kFrame = 1.0 / 60;

Model Stool() {
    return Model().RoundBox({0.6f, 0.5f, 0.6f}, 0.1f, palette::kWood, {0, 0.25f, 0});
}

/// A pile of bills to pay into, standing for a treatment chair.
Fixture PayingChair() {
    return [](Site& site) {
        AddPayPile(site.root, {});
        site.footprint = {1.4f, 1.4f};
    };
}

/// The entrance with the intro, a chair that is paid at, its cash lesson, and a stool on sale after it; a stand-in
/// for the player, with the key, the guide line and the camera; and the game state with what it starts.
void BuildFloor(GameObject& root) {
    root.AddComponent<NavFloor>(Vec2{40, 40});
    root.AddChild("Upgrades").AddComponent<UpgradeController>();
    AddLabels(root);
    AddMoneyPool(root);

    GameManager& game = AddGameState(root);

    GameObject& player = root.AddChild("Player", {0, 0, -2});
    player.SetTag(tags::kPlayer);
    player.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
    player.AddComponent<Mover>();
    // The tests find the player as the parent of the object that carries Key, so the key has to
    // stay on a direct child.
    GameObject& keyHolder = player.AddChild("Key", {0, 1, 0.4f});
    auto& key = keyHolder.AddComponent<Key>();
    key.m_Key = keyHolder.AddChild("Model");
    key.m_Key->SetActive(false);
    key.m_GameManager = game;
    AddGuideLine(player);
    GameObject& rig = root.AddChild("CameraHolder", {0, 0, -2});
    rig.AddComponent<CameraHolder>().m_Camera = rig.AddChild("Lens", {0, 20, -20}).AddComponent<Camera>();

    Floor floor(root, 1);
    floor.Place("Intro", "", {0, 0, -6}, 0, Intro({}));
    floor.Place("Chair", "Treatment", {4, 0, 2}, 0, PayingChair());
    // The lesson refers to its chair by site name, so this has to match the name the chair is
    // placed under.
    floor.Place("Cash", "", {}, 0, CashLesson("Chair"));
    floor.Place("Stool", "Treatment", {-4, 0, 2}, 0,
                Furniture(Cached(Stool), {0.6f, 0.6f},
                          Sale{.label = LabelEnum::UnlockStackPill, .icon = Cached(Stool), .padAt = {0, 0, -1.2f}}));
    // Both steps name sites placed above. The lesson comes first, without a price, and the stool
    // follows at 10.
    AddProgression(floor, {{.steps = {{.site = "Cash", .kind = StepKind::Fixture}, {.site = "Stool", .price = 10}}}});
    floor.FinishWiring();
}

class IntroLessonTest : public testing::Test {
protected:
    // The engine is a member, so it already exists when this body loads the scene.
    IntroLessonTest() {
        Scenes::Register("1_Floor", BuildFloor);
        Scenes::LoadNow("1_Floor");
    }

    // Checks the condition before each frame and once more after the last, so one that comes true
    // on the final step still counts. A limit of 10 seconds allows about 600 frames. The condition
    // may also carry input, since it runs ahead of each step.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }
    void Play(double seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    static TutorialArrow& Lesson() { return *FindAllObjects<TutorialArrow>().front(); }
    // The lesson's object is already active while it waits for a payment; only the arrow tells
    // that it is running.
    static bool LessonShowing() {
        return Lesson().gameObject().activeInHierarchy() && Lesson().m_ArrowObject->activeSelf();
    }
    static DrawPath& Line() { return *FindObject<DrawPath>(); }

    Engine engine;
};

TEST_F(IntroLessonTest, TheRideDropsThePlayerOffThenTheProgressionStartsAndTheKeyOpensTheEntrance) {
    GameObject& taxi = FindAllObjects<Taxi>().front()->gameObject();
    TutorialLock& lock = *FindAllObjects<TutorialLock>().front();
    Transform* dropOff = nullptr;
    // The handler writes to a local of the test, so dropOff stays null until the event is raised,
    // and its being set is the signal waited for below.
    Taxi::m_EnableCharacterTutorial.Subscribe(taxi, [&](Transform& spot) { dropOff = &spot; });

    ASSERT_TRUE(PlayUntil([&] { return taxi.activeSelf(); }, 1)) << "no ride on the first play";
    EXPECT_TRUE(lock.gameObject().activeSelf());
    ASSERT_TRUE(PlayUntil([&] { return dropOff != nullptr; }, 10)) << "nobody is dropped off";
    EXPECT_TRUE(taxi.activeSelf()) << "the taxi is still standing at the drop-off";
    // Only x is compared, so the taxi may stand at another depth: 0.6 to the side passes, 1.2 does
    // not.
    EXPECT_NEAR(taxi.position().x, dropOff->position().x, 1) << "it stops abreast of the entrance";
    EXPECT_TRUE(lock.m_ActivateLockSpot->activeSelf());

    // Only now is the first step offered; the cash lesson waits, hidden, until something is paid at its chair.
    ClientPayMoney& pile = *FindAllObjects<ClientPayMoney>().front();
    // The lesson shows only after a payment, so without this the wait below would time out even
    // with the progression running.
    pile.ClientPay(5, 2);
    ASSERT_TRUE(PlayUntil(LessonShowing, 1)) << "the intro's end did not start the progression";
    ASSERT_TRUE(PlayUntil([&] { return !taxi.activeSelf(); }, 10)) << "the taxi never leaves";

    GameObject& player = *FindAllObjects<Key>().front()->transform().parent();
    player.SetPosition(lock.m_ActivateLockSpot->position());
    ASSERT_TRUE(PlayUntil([&] { return !lock.m_lock->activeSelf(); }, 4)) << "the key does not open the lock";
    EXPECT_FALSE(lock.gameObject().activeSelf());
    EXPECT_FALSE(FindAllObjects<Key>().front()->IsKeyActivate());
}

TEST_F(IntroLessonTest, APlayerWalkingOverTheKeyPadOpensTheLock) {
    TutorialLock& lock = *FindAllObjects<TutorialLock>().front();
    ASSERT_TRUE(PlayUntil([&] { return lock.m_ActivateLockSpot->activeSelf(); }, 10)) << "the intro never ends";
    GameObject& player = *FindAllObjects<Key>().front()->transform().parent();
    Mover& mover = *player.GetComponent<Mover>();
    // Requests movement and then reports whether the player is in motion. As a condition of
    // PlayUntil it repeats the request before each frame.
    const auto walking = [&] {
        mover.AnimationTransitionMove(0, 0, 1);
        return !mover.IsStanding();
    };
    ASSERT_TRUE(PlayUntil(walking, 1));
    player.SetPosition(lock.m_ActivateLockSpot->position());
    // walking() stands first so that the move is requested on each check; with the operands
    // swapped, short-circuiting would skip it for as long as the key is held.
    ASSERT_TRUE(PlayUntil([&] { return walking() && !FindAllObjects<Key>().front()->IsKeyActivate(); }, 1))
        << "the key stays with a player who does not stop on the pad";
    EXPECT_TRUE(PlayUntil([&] { return !lock.m_lock->activeSelf(); }, 4)) << "the key does not open the lock";
}

TEST_F(IntroLessonTest, ALessonHoldsTheLineUntilItsActionIsDoneAndASecondWalkDoesNotStartItAgain) {
    const GameObject& lockSpot = *FindAllObjects<TutorialLock>().front()->m_ActivateLockSpot;
    ASSERT_TRUE(PlayUntil([&] { return lockSpot.activeSelf(); }, 10)) << "the intro never ends";
    Play(0.5);
    const auto* corners = lockSpot.GetComponentInChildren<UIEnviromentCornersImage>();
    ASSERT_NE(corners, nullptr);
    // Sampled partway through the animation: a scale of 0.9, 0.9, 1 passes, while 1, 1, 1 fails,
    // which is how corners that do not move would show.
    const Vec3 closing = corners->transform().localScale();
    EXPECT_TRUE(closing.x < 0.99f && closing.x > 0.79f && closing.y == closing.x && closing.z == 1)
        << "the key spot's corners close in across the floor: " << closing.x << " " << closing.y << " " << closing.z;
    Play(0.5);
    ASSERT_TRUE(Lesson().gameObject().activeSelf()) << "the lesson is never offered";
    EXPECT_FALSE(Lesson().m_ArrowObject->activeSelf()) << "nothing has been paid yet";

    ClientPayMoney& pile = *FindAllObjects<ClientPayMoney>().front();
    pile.ClientPay(5, 2);
    ASSERT_TRUE(PlayUntil(LessonShowing, 1));
    EXPECT_TRUE(Line().IsTutorial());
    EXPECT_EQ(Line().destination(), &Lesson().gameObject());
    Transform& elsewhere = FindAllObjects<UIManager>().front()->transform();
    // The held line has to ignore this call. The same call is made again at the end, when it has
    // to take effect.
    Line().SetDestination(elsewhere);
    EXPECT_EQ(Line().destination(), &Lesson().gameObject()) << "the held line follows another target";

    // Another step's completion walks the level again while the lesson runs.
    IUnlock::m_UnlockSecondPurchareAreas.Raise(false);
    // Lets the second walk play out while the bills still lie there. The loop after it relies on
    // RemoveFromList shortening bills() on each call.
    Play(0.5);
    while (!pile.bills().empty()) pile.RemoveFromList(*pile.bills().front());
    ASSERT_TRUE(PlayUntil([] { return Lesson().IsUnlcokedArea(); }, 1)) << "collecting the cash ends nothing";
    // Extra time after the lesson has ended, so that a late restart would still show in the checks
    // that follow.
    Play(2);
    EXPECT_FALSE(Lesson().gameObject().activeSelf());
    EXPECT_FALSE(Lesson().m_ArrowObject->activeSelf());
    EXPECT_FALSE(Line().IsTutorial()) << "the line is still held after the lesson";
    Line().SetDestination(elsewhere);
    EXPECT_EQ(Line().destination(), &elsewhere);
    // The saved state is read under the lesson's own identifier, and find returns npos when the
    // text does not contain True.
    EXPECT_NE(Store().GetString(Lesson().GetComponent<SaveableEntity>()->GetUniqueIdentifier()).find("True"),
              std::string::npos)
        << "the lesson is not saved as done";
}

}  // namespace
}  // namespace velmora::content
