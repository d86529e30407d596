/*
 * Plays the level-up pop-up frame by frame on a HUD assembled by hand. The fixture wires the panel
 * to plain objects and a three-row reward table; the tests then ask for a level, either through
 * the progression event or by calling ShowPopup, and let the engine run until the animation has
 * settled. What the panel shows is read back from the same objects, so a new reference needed by
 * the panel has to be wired in the constructor as well.
 */
#include <gtest/gtest.h>

#include "core/levelup/LevelUpPanel.h"
#include "core/progression/GameProgressionManager.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/RewardManager.h"
#include "presentation/guidance/ActivateElevatorUIButton.h"

namespace velmora {
namespace {

/// A HUD with the level-up pop-up, the card pick's pop-up and the elevator button, on a floor of three levels.
class LevelUpPanelTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    LevelUpPanelTest() {
        // The amount the pop-up shows as "+100".
        RewardManager::Instance()->m_MoneyReward = 100;
        GameObject& elevator = GameObject::Create("Elevator");
        auto& elevatorButton = elevator.AddComponent<ActivateElevatorUIButton>();
        elevatorButton.m_NotificationButton = notification;
        // Starts off, so that finding it on later means the panel announced the elevator.
        notification.SetActive(false);

        // The references are filled in while the HUD is off, and it is switched on again only once
        // they are complete.
        hud.SetActive(false);
        panel.m_LevelUpPopUp = hud.AddChild("PopUp");
        panel.m_Background = hud.AddChild("Background").AddComponent<ui::CanvasGroup>();
        panel.m_LevelUpMedalImage = hud.AddChild("Medal");
        panel.m_Beam = hud.AddChild("Beam");
        panel.m_Light = hud.AddChild("Light").AddComponent<ui::CanvasGroup>();
        panel.m_HornL = hud.AddChild("HornL");
        panel.m_HornR = hud.AddChild("HornR");
        // Order matters: the cash label comes first and the key last, which is how the key object
        // below and the test on the first label's scale pick them. Each label has its particle
        // system at the same index.
        for (const char* name : {"Cash", "Key"}) {
            GameObject& label = hud.AddChild(name);
            panel.m_Labels.push_back(label);
            panel.m_RewardParticalsSystem.push_back(label.AddComponent<ParticleSystem>());
        }
        panel.m_KeyObject = panel.m_Labels.back();
        panel.m_MedalUiParticals = hud.AddChild("MedalParticles").AddComponent<ParticleSystem>();
        panel.m_LevelText = hud.AddChild("Level").AddComponent<ui::Text>();
        panel.m_FirstRewardSlot = hud.AddChild("Slot").AddComponent<ui::Image>();
        panel.m_FirstRewardText = hud.AddChild("SlotText").AddComponent<ui::Text>();
        panel.m_SecondRewardSlot = hud.AddChild("Slot1").AddComponent<ui::Image>();
        panel.m_SecondRewardText = hud.AddChild("Slot1Text").AddComponent<ui::Text>();
        panel.m_MoneyRewardText = hud.AddChild("Money").AddComponent<ui::Text>();
        panel.m_CollectButton = hud.AddChild("Collect").AddComponent<ui::CanvasGroup>();
        panel.m_Reward2XButton = hud.AddChild("Double");
        panel.m_GamblePopUp = cardPick;
        panel.m_ActivateElevatorUIButton = elevatorButton;
        // Indexed by the level completed, counting from 0: a row with icon and text, a row with
        // text only, and the last level with neither.
        panel.m_LevelUpDatabase.m_LevelUpData = {
            {.m_RewardSprite = ui::Shape::Box, .m_TextRewardSprite = "NURSE"},
            {.m_TextRewardSprite = "LAB"},
            {.m_LastLevel = true},
        };
        hud.SetActive(true);
        // An active card pick holds the level-up back, so it must be off for the tests that expect
        // the pop-up at once.
        cardPick.SetActive(false);
    }

    void Play(double seconds) {
        // Runs whole frames until the time is reached; rounding in the sum can add one more.
        // Play(kFrame) is exactly one step.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    // Members are initialised in this order: the engine must be up before objects are created, and
    // hud must exist before panel is added to it.
    Engine engine;
    GameObject& notification = GameObject::Create("Notification");
    GameObject& cardPick = GameObject::Create("CardPick");
    GameObject& hud = GameObject::Create("LevelUp");
    LevelUpPanel& panel = hud.AddComponent<LevelUpPanel>();
};

TEST_F(LevelUpPanelTest, ALevelUpDuringTheCardPickShowsOnceThePickHasClosed) {
    cardPick.SetActive(true);
    // The request arrives while the pick is open and is kept, not dropped: one frame after the
    // pick closes the pop-up is there, with no second Raise.
    GameProgressionManager::m_ActivateLevelUpPanel.Raise(0, true);
    Play(1);
    EXPECT_FALSE(panel.IsPopupShown());

    cardPick.SetActive(false);
    Play(kFrame);
    EXPECT_TRUE(panel.IsPopupShown());
    // The number shown is the completed index plus 2: index 0 is level 1, and the player has now
    // reached level 2.
    EXPECT_EQ(panel.m_LevelText->text(), "2");
    EXPECT_EQ(panel.m_MoneyRewardText->text(), "+100");
}

TEST_F(LevelUpPanelTest, ShowsTheRowOfTheLevelCompletedAndEndsOnTheButtons) {
    const struct {
        int level;
        const char* levelText;
        bool iconShown;
        const char* rewardText;
        bool keyShown, elevatorAnnounced;
    } cases[] = {
        {0, "2", true, "NURSE", true, false},
        {1, "3", false, "LAB", true, false},
        {2, "4", false, "", false, true},
        {7, "9", false, "", true, false},  // A level beyond the table shows only the cash.
    };
    for (const auto& shown : cases) {
        // The cases share one panel. The last-level row hides the key and announces the elevator,
        // so both are put back before the next case.
        panel.m_KeyObject->gameObject().SetActive(true);
        notification.SetActive(false);
        panel.ShowPopup(shown.level);
        // Long enough for the whole sequence; the scales and the alpha below are its end state:
        // label and buttons at full size, the beam shrunk away.
        Play(6);
        EXPECT_EQ(panel.m_LevelText->text(), shown.levelText);
        EXPECT_EQ(panel.m_FirstRewardSlot->enabled(), shown.iconShown) << shown.level;
        EXPECT_EQ(panel.m_FirstRewardText->text(), shown.rewardText) << shown.level;
        EXPECT_EQ(panel.m_KeyObject->gameObject().activeSelf(), shown.keyShown) << shown.level;
        EXPECT_EQ(notification.activeSelf(), shown.elevatorAnnounced) << shown.level;
        EXPECT_FLOAT_EQ(panel.m_Labels.front()->localScale().x, 1) << shown.level;
        EXPECT_FLOAT_EQ(panel.m_Beam->localScale().x, 0) << shown.level;
        EXPECT_FLOAT_EQ(panel.m_Reward2XButton->localScale().x, 1) << shown.level;
        EXPECT_FLOAT_EQ(panel.m_CollectButton->alpha, 1) << shown.level;

        // Hiding takes effect within the call, as no frame is played before the checks.
        panel.HidePopup();
        EXPECT_FALSE(panel.m_LevelUpPopUp->activeSelf());
        EXPECT_FALSE(panel.IsPopupShown());
    }
}

}  // namespace
}  // namespace velmora
