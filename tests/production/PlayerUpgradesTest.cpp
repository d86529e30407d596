/*
 * Checks how levels bought on a floor and rides started by its boosts reach a player's walking
 * speed, carry limit and stack. The fixture wires an upgrade floor and a player while both are
 * switched off, then turns them on. From there the tests only raise levels or boost events and
 * read the parts' fields back, with no frame stepped in between, so each change has to arrive
 * within the call itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/upgrades/UpgradeController.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "engine/Gameplay.h"
#include "production/items/MedicineHolder.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"

namespace velmora {
namespace {

UpgradeData PlayerUpgrade(const char* label, UpgradeType type, UpgradeValueType valueType, float initial, float step) {
    UpgradeData data;
    data.upgradeLabel = label;
    data.upgradeType = type;
    data.upgradeScopeType = UpgradeScopeType::GLOBAL;
    data.upgradeValueType = valueType;
    data.initialValue = initial;
    data.upgradeValueStep = step;
    data.maxLevel = 5;
    return data;
}

/// A player with a walker and a carry stack, on a floor whose player upgrades also include one it leaves alone.
class PlayerUpgradesTest : public testing::Test {
protected:
    PlayerUpgradesTest() {
        GameObject& floor = GameObject::Create("Upgrades");
        // Kept off until the database is filled, so the components switch on with their upgrades
        // already in place.
        floor.SetActive(false);
        upgrades = floor.AddComponent<UpgradeController>();
        upgrades->upgradesDatabase.upgradesDatabase = {
            PlayerUpgrade("carry", UpgradeType::INCREASE_CARRY_CAPACITY, UpgradeValueType::NUMERICAL, 3, 1.6f),
            PlayerUpgrade("walk", UpgradeType::INCREASE_WALKSPEED, UpgradeValueType::NUMERICAL, 3.75f, 0.5f),
            PlayerUpgrade("price", UpgradeType::INCREASE_MEDICINE_VALUE, UpgradeValueType::PERCENTAGE, 1, 50),
        };
        boosts = floor.AddComponent<SpetcialUpgrades>();
        floor.SetActive(true);

        player.SetActive(false);
        auto& controller = player.AddComponent<PlayerController>();
        controller.m_Mover = mover;
        controller.m_MedicineHolder = stack;
        player.SetActive(true);
    }

    // Members are built in the order written: the engine comes before any object, and the player
    // before the mover and stack that are added to it. The constructor body runs after all of
    // them.
    Engine engine;
    Ref<UpgradeController> upgrades;
    Ref<SpetcialUpgrades> boosts;
    GameObject& player = GameObject::Create("Player");
    Mover& mover = player.AddComponent<Mover>();
    MedicineHolder& stack = player.AddChild("Stack").AddComponent<MedicineHolder>();
};

TEST_F(PlayerUpgradesTest, EachLevelUpReachesThePartItRaisesWhileThePlayerIsOn) {
    const struct {
        const char* label;
        std::function<float()> read;
        float before, after;
    } cases[] = {
        {"carry", [&] { return static_cast<float>(stack.m_MaxMedicineHold); }, 3, 6},  // 6.2 slots are 6.
        {"walk", [&] { return mover.m_MoveSpeed; }, 3.75f, 4.75f},
    };
    // Two levels are bought; only the second one is heard.
    for (const auto& [label, read, before, after] : cases) {
        // A raise made while the player is off must leave the part alone, yet still count later.
        // Carry ends at 3 + 2 × 1.6 = 6.2, cut to 6; the second level alone would give 4.6, cut to
        // 4.
        player.SetActive(false);
        upgrades->IncreaseUpgradeLevel(label, false);
        EXPECT_FLOAT_EQ(read(), before) << label;
        player.SetActive(true);
        upgrades->IncreaseUpgradeLevel(label, false);
        EXPECT_FLOAT_EQ(read(), after) << label;
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(PlayerUpgradesTest, ARideHoldsItsOwnSpeedThroughAWalkingUpgradeAndAnyOtherBoostLeavesTheWalkAlone) {
    SpetcialUpgrade ride;
    ride.m_UpgradeScopteType = SpetcialUpgrade::UpgradeScopeType::Movement;
    // Left at its defaults, which the test needs to be a scope other than Movement.
    const SpetcialUpgrade other;

    boosts->m_ActivateSpetcialUpgrade.Raise(other);
    EXPECT_FLOAT_EQ(mover.m_MoveSpeed, 3.75f);

    boosts->m_ActivateSpetcialUpgrade.Raise(ride);
    upgrades->IncreaseUpgradeLevel("walk", false);
    // The walk has risen to 3.75 + 0.5 = 4.25 by now, but that shows only once the ride ends.
    EXPECT_FLOAT_EQ(mover.m_MoveSpeed, 6) << "riding";
    // Ending a boost of another scope must not end the ride.
    boosts->m_DefaultUpgrade.Raise(other);
    EXPECT_FLOAT_EQ(mover.m_MoveSpeed, 6) << "still riding";
    boosts->m_DefaultUpgrade.Raise(ride);
    EXPECT_FLOAT_EQ(mover.m_MoveSpeed, 4.25f) << "off the ride";
}

TEST_F(PlayerUpgradesTest, ARideSeatsTheStackAndItsSetsOnTheVehicleAndTheWalkGivesThemBack) {
    GameObject& seat = player.AddChild("Seat", {0, 0.8f, 0});
    stack.m_RootObject = player;
    stack.m_XRootObject = seat;
    // The stack was already on, so it is switched off and on again around the change for its
    // enabling to see the new settings.
    stack.gameObject().SetActive(false);
    stack.m_IsPlayer = true;
    stack.gameObject().SetActive(true);
    // Noted before the ride, as the state that has to come back afterwards.
    const AnimationSet authored = stack.m_DefaultAnimator;
    const Vec3 rest = stack.transform().localPosition();

    SpetcialUpgrade ride;
    ride.m_UpgradeScopteType = SpetcialUpgrade::UpgradeScopeType::Movement;
    ride.m_DefaultSpetcialAnim = MakeAnimationSet({});
    ride.m_MedicineHolderVector = {0, 0.3f, 0.4f};
    boosts->m_ActivateSpetcialUpgrade.Raise(ride);
    EXPECT_EQ(stack.transform().parent(), &seat);
    // The offset is local to the seat, so with the seat 0.8 up the stack sits 1.1 above the
    // player's origin.
    EXPECT_EQ(stack.transform().localPosition(), ride.m_MedicineHolderVector);
    EXPECT_EQ(stack.m_DefaultAnimator, ride.m_DefaultSpetcialAnim);

    boosts->m_DefaultUpgrade.Raise(ride);
    EXPECT_EQ(stack.transform().parent(), &player);
    EXPECT_EQ(stack.transform().localPosition(), rest);
    EXPECT_EQ(stack.m_DefaultAnimator, authored);
}

}  // namespace
}  // namespace velmora
