/*
 * Drives the debug menu of the real ground floor by pressing its buttons by name and reading its
 * texts. Each test starts from an emptied store with the menu switched on, and steps the engine
 * after a load or a press where the result needs time to appear.
 */
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/loading/QuitTImeDebug.h"
#include "core/loading/SceneLoader.h"
#include "core/unlock/UnclokArea.h"
#include "core/unlock/Unlockobecjtcount.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/publisher/Orvelin.h"

namespace velmora::content {
namespace {

constexpr double kFrame = 1.0 / 60;

std::string SceneLoaderKey() {
    return SceneLoader::LAST_SCENE_KEY;
}

/// The ground floor with its debug menu switched on.
class DebugMenuTest : public testing::Test {
protected:
    DebugMenuTest() {
        Store().DeleteAll();
        // Set before the floor is loaded, so that the menu is already enabled when the scene
        // starts.
        Orvelin::remoteConfig().ActivateDebug = 1;
        RegisterScenes();
        Scenes::LoadNow("1_Floor");
        Play(0.5);
    }
    // The setting is static and outlives the fixture, so it is put back for the tests that follow.
    ~DebugMenuTest() override { Orvelin::remoteConfig().ActivateDebug = 0; }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    static void Press(const std::string& name) {
        for (ui::Button* button : FindAllObjects<ui::Button>()) {
            // Only the first button of that name is pressed. FAIL() is reached when none matches.
            if (button->gameObject().name() == name) return button->onClick.Raise();
        }
        FAIL() << "no button " << name;
    }

    Engine engine;
};

TEST_F(DebugMenuTest, ShowsWhenTheGameWasLastLeft) {
    Store().SetString("OfflineManager", R"({"OfflineManager":{"QuitTime":"1700000000"}})");
    // The fixture loaded the floor with an empty store, so it is loaded again to start with the
    // quit time just written.
    Scenes::LoadNow("1_Floor");
    Play(0.5);
    Press("DebugButton");
    Play(0.1);
    const QuitTImeDebug* readout = FindAllObjects<QuitTImeDebug>().at(0);
    EXPECT_EQ(readout->gameObject().GetComponent<ui::Text>()->text(), "1700000000QuitTime");
}

TEST_F(DebugMenuTest, CountsThePurchasesAndItsResetStartsTheGameOver) {
    Press("DebugButton");
    Unlockobecjtcount* count = FindAllObjects<Unlockobecjtcount>().at(0);
    // Raised as a purchase completes, before it is counted.
    UnclokArea::m_IncreaseHowMuchObjectCountUnlocked.Raise();
    UnclokArea::m_IncreaseHowMuchObjectCountUnlocked.Raise();
    EXPECT_EQ(count->gameObject().GetComponent<ui::Text>()->text(), "Unlocked Object =2");
    // Gives the reset a saved scene to delete; without it the HasKey check could pass with nothing
    // done.
    Store().SetString(SceneLoaderKey(), "2_Floor");

    Press("Reset");
    Play(0.5);
    EXPECT_FALSE(Store().HasKey(SceneLoaderKey()));
    EXPECT_NE(Store().GetString(GameManager::kSaveIdentifier).find(R"("HowMuchObjectUnlocked":"1")"), std::string::npos)
        << "the floor starts again as on a first play";
}

}  // namespace
}  // namespace velmora::content
