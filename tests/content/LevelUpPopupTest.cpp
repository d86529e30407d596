/*
 * Drives the level-up popup the way a player meets it: an event is raised, the texts on screen are
 * read, and a button is tapped through real pointer input. The fixture empties the store before it
 * loads the ground floor, then fixes the money reward, so the payout can be checked to the coin.
 * Time passes only through engine steps, which lets the test bracket the delay before the key
 * event. A separate test compares the floors' data tables and needs no scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "content/floor/FourthFloor.h"
#include "content/floor/GroundFloor.h"
#include "content/floor/GroundFloorSteps.h"
#include "content/floor/SecondFloorSteps.h"
#include "content/floor/ThirdFloor.h"
#include "content/ui/panels/Panels.h"
#include "core/levelup/LevelUpPanel.h"
#include "core/progression/GameProgressionManager.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Queries.h"
#include "liveops/RewardManager.h"

namespace velmora::content {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr double kFrame = 1.0 / 60;
constexpr int kReward = 50;

/// The ground floor, with the panels on its HUD.
class LevelUpPopupTest : public testing::Test {
protected:
    // The engine member is already built when this body runs. The store is emptied before the load
    // so that no saved progress reaches the floor.
    LevelUpPopupTest() {
        Store().DeleteAll();
        Scenes::Register("1_Floor", BuildGroundFloor);
        Scenes::LoadNow("1_Floor");
        wallet = FindObject<SaveProgression>();
        RewardManager::Instance()->m_MoneyReward = kReward;
        Play(0.5);
    }

    void Play(double seconds) {
        // A frame that has begun is run whole, so the time played can exceed the request by up to
        // one frame.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    /// Presses and releases where the button with that text shows, if nothing covers it.
    bool Tap(const std::string& text) {
        for (const ui::VisibleButton& shown : ui::VisibleButtons()) {
            if (shown.coveredBy || std::ranges::find(shown.texts, text) == shown.texts.end()) continue;
            // Press and release each get a frame of their own, so the UI sees two separate states.
            // Returning straight after keeps the loop from going on through a list that the tap
            // may have made stale.
            Input::MovePointer(shown.point);
            Input::PressPointer();
            engine.Step(kFrame);
            Input::ReleasePointer();
            engine.Step(kFrame);
            return true;
        }
        return false;
    }

    static bool ButtonShown(const char* name) {
        return std::ranges::any_of(ui::VisibleButtons(), [name](const ui::VisibleButton& shown) {
            return shown.button->gameObject().name() == name;
        });
    }

    Engine engine;
    SaveProgression* wallet = nullptr;
};

TEST_F(LevelUpPopupTest, CelebratesTheLevelReachedPaysOnCollectAndHandsTheKeyOutASecondLater) {
    EXPECT_THAT(ui::VisibleTexts(), Not(Contains("LEVEL UP!")));
    // The elevator waits for its floor to open, and the debug menu for the tunables to ask for it.
    EXPECT_FALSE(ButtonShown("ElevatorButton"));
    EXPECT_FALSE(ButtonShown("DebugButton"));

    auto& panel = *FindObject<LevelUpPanel>();
    int keys = 0;
    LevelUpPanel::m_ActivateKey.Subscribe(panel, [&keys] { ++keys; });
    GameProgressionManager::m_ActivateLevelUpPanel.Raise(0, true);
    // The event carries 0, and the popup is expected to announce level 2.
    Play(5);
    EXPECT_THAT(ui::VisibleTexts(), IsSupersetOf({"LEVEL UP!", "2", "+50", "Beds", "Syrup", "+1", "Collect"}));
    // Read with the popup already open, so the difference after the tap is the collected reward
    // alone.
    const int before = wallet->money();

    ASSERT_TRUE(Tap("Collect"));
    EXPECT_THAT(ui::VisibleTexts(), Not(Contains("LEVEL UP!")));
    EXPECT_EQ(wallet->money(), before + kReward);
    // The tap has already used two frames, so this ends a little over 0.8 seconds after the press,
    // and the next stretch a little over 1.2. The key has to come between the two.
    Play(0.8);
    EXPECT_EQ(keys, 0);
    Play(0.4);
    EXPECT_EQ(keys, 1);
}

}  // namespace
/// Each floor's level-up rows match its levels one for one, and only the last opens the floor above.
TEST(LevelUpRowsTest, EveryFloorHasARowForEachLevelAndOnlyTheLastOpensTheNextFloor) {
    const std::pair<const StepTable*, const LevelUpDatabase*> floors[] = {
        {&GroundFloorSteps(), &GroundFloorLevelUps()},
        {&SecondFloorSteps(), &SecondFloorLevelUps()},
        {&ThirdFloorSteps(), &ThirdFloorLevelUps()},
        {&FourthFloorSteps(), &FourthFloorLevelUps()},
    };
    for (const auto& [steps, rows] : floors) {
        const auto& data = rows->ReturnLevelUpData();
        // Fatal on a mismatch, since the checks below pair rows with levels by index.
        ASSERT_EQ(data.size(), steps->size());
        for (std::size_t level = 0; level < data.size(); ++level) {
            // With three rows, only index 2 satisfies the comparison and may be marked as last.
            EXPECT_EQ(data[level].m_LastLevel, level + 1 == data.size()) << "level " << level;
            EXPECT_FALSE(data[level].m_TextRewardSprite.empty()) << "level " << level;
        }
    }
}

}  // namespace velmora::content
