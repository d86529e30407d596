/*
 * Checks when an idle player asks for an interstitial, by running simulated minutes in frames of
 * 1/30 s. Open builds the game state and the player, Wait lets time pass, Touch resets the
 * idleness, and the placements asked for collect in one vector. The waits on either side of 180 s,
 * and the purchase counts 10 and 11, pin both thresholds from below and above.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "engine/input/Input.h"
#include "production/items/MedicineHolder.h"
#include "production/player/CameraHolder.h"
#include "production/player/Mover.h"
#include "production/player/PlayerController.h"

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 30;

/// A player left alone on a floor with some purchases made, and whatever asks it raises for an interstitial.
class PlayerIdlenessTest : public testing::Test {
protected:
    void Open(int purchases) {
        GameObject& state = GameObject::Create("Game state");
        // Both objects stay inactive until their fields are filled in, so they become active with
        // the purchases and the references already set.
        state.SetActive(false);
        state.AddComponent<GameManager>().m_HowMuchObjectUnlocked = purchases;
        state.SetActive(true);

        GameObject& player = GameObject::Create("Player");
        player.SetActive(false);
        auto& controller = player.AddComponent<PlayerController>();
        controller.m_Mover = player.AddComponent<Mover>();
        controller.m_MedicineHolder = player.AddChild("Stack").AddComponent<MedicineHolder>();
        controller.m_CameraHolder = GameObject::Create("Rig").AddComponent<CameraHolder>();
        player.SetActive(true);
        PlayerController::m_IntersticialActivation.Subscribe(
            player, [this](const std::string& placement) { asked.push_back(placement); });
    }

    void Wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrame) engine.Step(kFrame);
    }

    void Touch(double seconds) {
        Input::PressPointer();
        Wait(seconds);
        Input::ReleasePointer();
        // One more frame after the release lets the engine process it before the test goes on.
        engine.Step(kFrame);
    }

    Engine engine;
    std::vector<std::string> asked;
};

TEST_F(PlayerIdlenessTest, LeftAloneLongEnoughThePlayerAsksOnceUntilTheScreenIsTouchedAgain) {
    Open(11);
    // The first round reaches 175 s, still under the limit. Without resets the four rounds would
    // pass 190 s and raise an ask.
    Wait(170);
    for (int rounds = 0; rounds < 4; ++rounds) {
        Wait(5);
        Touch(0.2);
    }
    EXPECT_TRUE(asked.empty()) << "touching every few seconds";

    Wait(181);
    EXPECT_EQ(asked, std::vector<std::string>{"ad_interstitial_afk"});
    // Long enough for two more idle periods, so a timer that merely restarted after asking would
    // show up here.
    Wait(400);
    EXPECT_EQ(asked.size(), 1U) << "untouched since the ask";

    Touch(0.2);
    Wait(179);
    EXPECT_EQ(asked.size(), 1U);
    Wait(2);
    EXPECT_EQ(asked.size(), 2U);
}

TEST_F(PlayerIdlenessTest, BeforeEnoughPurchasesNobodyIsAsked) {
    Open(10);
    Wait(400);
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace velmora
