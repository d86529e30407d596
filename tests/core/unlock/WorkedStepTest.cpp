/*
 * Covers the steps of a level that are worked for instead of paid: sweeping dirt, opening crates
 * and unlocking a room with a carried key. The player's UnclokArea does the work while the player
 * stands in a step's collider, so the tests move the player between the origin and kAway and
 * advance physics steps. Completions arrive through the m_UnlockSecondPurchareAreas event, with
 * false from piles and crates and true from rooms, and are collected along with the count of
 * finished steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/saving/SaveableEntity.h"
#include "core/unlock/Box.h"
#include "core/unlock/Key.h"
#include "core/unlock/TrashInRooms.h"
#include "core/unlock/UnclokArea.h"
#include "core/unlock/UnlockRoom.h"
#include "core/unlock/UnlockRoomEventAnim.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/guidance/Arrow.h"
#include "production/player/Mover.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// The player's trigger beside crates, dirt piles and a locked room.
class WorkedStepTest : public testing::Test {
protected:
    WorkedStepTest() {
        // Activated last, so the trigger wakes with its mover and key in place and away from the
        // origin, where the steps are put.
        player.SetActive(false);
        player.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0}).visitor = true;
        auto& trigger = player.AddComponent<UnclokArea>();
        trigger.m_Mover = player.AddComponent<Mover>();
        GameObject& prop = player.AddChild("Key prop", {0, 2, 0});
        key.m_Key = prop;
        trigger.m_Key = key;
        player.SetPosition(kAway);
        player.SetActive(true);
        IUnlock::m_UnlockSecondPurchareAreas.Subscribe(player, [this](bool locks) { completions.push_back(locks); });
        UnclokArea::m_IncreaseHowMuchObjectCountUnlocked.Subscribe(player, [this] { ++counted; });
    }

    // The object is inactive while wire runs, so fields such as m_ActivateObjectAnimation are set
    // before the step wakes up. A step wired after activation would start with the defaults.
    template <class Step>
    Step& AddStep(const std::string& id, const char* tag, const std::function<void(Step&)>& wire = {}) {
        GameObject& object = GameObject::Create(id);
        object.SetActive(false);
        object.SetTag(tag);
        object.AddComponent<BoxCollider>();
        object.AddComponent<SaveableEntity>(id);
        auto& step = object.AddComponent<Step>();
        if (wire) wire(step);
        object.SetActive(true);
        return step;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Time::kPhysicsStep);
    }

    static inline const Vec3 kAway{50, 0, 50};

    Engine engine;
    GameObject& player = GameObject::Create("Player");
    Key& key = player.AddComponent<Key>();
    std::vector<bool> completions;
    int counted = 0;
};

TEST_F(WorkedStepTest, ADirtPileCountsOnceWhileItShrinksUnderThePlayer) {
    // The cleaning time is short against the 40 steps, so the player keeps standing at the
    // finished pile and would count it again if the pile allowed it.
    auto& pile = AddStep<TrashInRooms>("Dirt", "TrashInRoom", [](TrashInRooms& p) { p.m_CleaningTime = 0.1f; });
    pile.ActivatePurchare(0, false);
    player.SetPosition(kZero);
    Steps(40);
    EXPECT_EQ(counted, 1);
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_EQ(Store().GetString("Dirt"), R"({"TrashInRooms":{"IsPurchare":"True"}})");
}

TEST_F(WorkedStepTest, ACrateLeftBeforeItOpensStartsOverAndOpensOnce) {
    auto& crate = AddStep<Box>("Crate", "Box");
    crate.ActivatePurchare(0, false);
    player.SetPosition(kZero);
    // 45 steps are too few to open the crate and 60 are enough. If the first stay still counted,
    // the second one would bring the sum to 90 after its 45 steps, and the crate would be open at
    // the check that expects it closed.
    Steps(45);
    player.SetPosition(kAway);
    Steps(1);
    EXPECT_EQ(crate.progress(), 0);
    EXPECT_FALSE(crate.IsUnlcokedArea());

    player.SetPosition(kZero);
    Steps(45);
    EXPECT_FALSE(crate.IsUnlcokedArea()) << "the timer counts from 0 again";
    Steps(15);
    EXPECT_TRUE(crate.IsUnlcokedArea());
    EXPECT_EQ(counted, 1);
    EXPECT_THAT(completions, ElementsAre(false));
}

TEST_F(WorkedStepTest, ACrateDropsInOnlyAtItsFirstOffer) {
    auto& crate = AddStep<Box>("Falling crate", "Box", [](Box& c) { c.m_ActivateObjectAnimation = true; });
    crate.transform().SetPosition({3, 0, 0});
    // The first offer lifts the crate and lets it fall; it can be opened once it is down, within
    // 60 steps. The second offer is checked without a step in between, as a crate lifted again
    // would otherwise have time to fall back.
    crate.ActivatePurchare(0, false);
    Steps(60);
    EXPECT_TRUE(crate.canUnbox());
    crate.ActivatePurchare(0, false);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 0) << "a later walk of the level does not lift it again";
}

TEST_F(WorkedStepTest, ARestoredStepAnswersBoughtAndAppliesOnce) {
    GameObject& contents = GameObject::Create("Contents");
    contents.SetActive(false);
    const struct {
        const char* type;
        std::function<IUnlock&()> add;
        std::vector<bool> announced;
    } cases[] = {
        {"Box",
         [&]() -> IUnlock& {
             return AddStep<Box>("Box", "Box", [&](Box& c) {
                 c.m_UnlockObject = {contents};
                 c.m_DiactivateUnlockObjectAtStart = true;
             });
         },
         {}},
        {"TrashInRooms", [&]() -> IUnlock& { return AddStep<TrashInRooms>("TrashInRooms", "TrashInRoom"); }, {}},
        {"UnlockRoom",
         [&]() -> IUnlock& {
             return AddStep<UnlockRoom>("UnlockRoom", "UnlockRoom",
                                        [](UnlockRoom& r) { r.m_Unlock_Lock = GameObject::Create("Lock"); });
         },
         {true}},
    };
    for (const auto& [type, add, announced] : cases) {
        completions.clear();
        // The saved state has to be there before the restore below. The type name serves as the id
        // and as the name inside the JSON.
        Store().SetString(type, fmt::format(R"({{"{}":{{"IsPurchare":"True"}}}})", type));
        IUnlock& step = add();
        step.ActivateRestoreData();
        // Three calls, one effect: the room announces true once in all, and the crate and the pile
        // announce nothing when restored.
        step.UnlockObject();
        step.ActivateRestoreData();
        EXPECT_TRUE(step.IsUnlcokedArea()) << type;
        EXPECT_EQ(completions, announced) << type;
    }
    EXPECT_FALSE(contents.activeSelf()) << "a crate restored with its contents held back keeps them hidden";
}

TEST_F(WorkedStepTest, TheKeyOpensARoomOnlyWhenCarriedAndTheDoorFinishesTheOpening) {
    GameObject& lock = GameObject::Create("Lock");
    GameObject& keyPoint = GameObject::Create("Key point");
    keyPoint.SetPosition({0, 1, 1});
    GameObject& arrow = GameObject::Create("Arrow");
    arrow.SetActive(false);
    arrow.AddComponent<Arrow>();
    auto& room = AddStep<UnlockRoom>("Room", "UnlockRoom", [&](UnlockRoom& r) {
        r.m_Unlock_Lock = lock;
        r.m_Key = keyPoint;
        r.m_TutorialArrow = arrow;
    });
    room.ActivatePurchare(0, false);
    player.SetPosition(kZero);
    Steps(10);
    EXPECT_FALSE(room.IsUnlcokedArea()) << "without the key";

    EXPECT_TRUE(arrow.activeSelf());

    // The player is already standing at the room; getting the key there starts the opening without
    // leaving and coming back.
    key.ActivateKey();
    Steps(12);
    EXPECT_TRUE(arrow.activeSelf()) << "the arrow shrinks away as the key flies";
    EXPECT_LT(arrow.localScale().x, 1);
    Steps(48);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_TRUE(room.IsUnlcokedArea());
    EXPECT_FALSE(key.IsKeyActivate());
    EXPECT_EQ(key.ReturnKey()->parent(), &player);
    EXPECT_EQ(Store().GetString("Room"), R"({"UnlockRoom":{"IsPurchare":"True"}})");
    EXPECT_TRUE(completions.empty()) << "the door's animation finishes the opening";

    // Plays the part of the event in the door's animation. The room is bought and saved before
    // this, but the step is announced, with true, only by this call.
    auto& relay = GameObject::Create("Door").AddComponent<UnlockRoomEventAnim>();
    relay.m_UnlockRoom = room;
    relay.ActivateUnlock();
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_THAT(completions, ElementsAre(true));
}

TEST_F(WorkedStepTest, ARiddenBoostLendsItsPosesToSweepingAndToWhatFollows) {
    auto& trigger = *player.GetComponent<UnclokArea>();
    auto& animator = player.AddComponent<Animator>(AnimatorController().State("Idle").Share());
    // The sets are empty, since the checks are about which set the animator uses and not about its
    // content.
    const AnimationSet usual = MakeAnimationSet({}), sweeping = MakeAnimationSet({}), riding = MakeAnimationSet({}),
                       sweepingOnBoard = MakeAnimationSet({});
    trigger.m_Animator = animator;
    trigger.m_Default = usual;
    trigger.m_TrashCleaning = sweeping;
    SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
    boosts.m_SpetcialUpgrades = {
        {.m_UpgradeType = SpetcialUpgradeType::Scooter,
         .m_UpgradeScopteType = SpetcialUpgrade::UpgradeScopeType::Movement,
         .m_DefaultSpetcialAnim = riding,
         .m_CleanTrashSpetcialAnim = sweepingOnBoard},
        // A boost that is not ridden leaves the poses alone.
        {.m_UpgradeType = SpetcialUpgradeType::Magnet, .m_DefaultSpetcialAnim = MakeAnimationSet({})},
    };
    Steps(1);

    const auto sweep = [&](const std::string& id, const AnimationSet& during, const AnimationSet& after) {
        auto& pile = AddStep<TrashInRooms>(id, "TrashInRoom", [](TrashInRooms& p) { p.m_CleaningTime = 0.1f; });
        pile.ActivatePurchare(0, false);
        player.SetPosition(kZero);
        // Two steps fall within the cleaning; the next 20 go past its end, when the poses from
        // before it must be back. The steps away let the trigger leave this pile before the next
        // sweep at the same place.
        Steps(2);
        EXPECT_EQ(animator.overrides(), during) << id;
        Steps(20);
        EXPECT_TRUE(pile.IsUnlcokedArea()) << id;
        EXPECT_EQ(animator.overrides(), after) << id;
        player.SetPosition(kAway);
        Steps(20);
    };
    // The magnet comes on after the scooter, so its set would win if the latest boost decided.
    boosts.ActivateSpetcialUpgrade(SpetcialUpgradeType::Scooter);
    boosts.ActivateSpetcialUpgrade(SpetcialUpgradeType::Magnet);
    sweep("Dirt on board", sweepingOnBoard, riding);
    boosts.DisableSpetcialUpgrade(SpetcialUpgradeType::Magnet);
    boosts.DisableSpetcialUpgrade(SpetcialUpgradeType::Scooter);
    sweep("Dirt on foot", sweeping, usual);
}

}  // namespace
}  // namespace velmora
