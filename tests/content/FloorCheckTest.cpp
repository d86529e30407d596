/*
 * Runs CheckFloor over scenes and reads its findings: none on the registered scenes other than the
 * loading one, two on a scene broken on purpose.
 */
#include <gmock/gmock.h>

#include "content/Scenes.h"
#include "content/floor/FloorCheck.h"
#include "content/loading/LoadingScene.h"
#include "core/saving/SaveableEntity.h"
#include "core/unlock/PadArea.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempFolder.h"

namespace velmora::content {
namespace {

class FloorCheckTest : public testing::Test {
protected:
    FloorCheckTest() {
        Store().Open(folder.path());
        desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = 1'700'000'000, .configDocument = {}});
        RegisterScenes();
    }

    // Declared before the engine, so the folder is destroyed after it; the constructor opens the
    // store and the services on its path.
    TempFolder folder;
    Engine engine;
};

TEST_F(FloorCheckTest, EveryFloorIsWiredWhole) {
    for (const std::string& scene : Scenes::names()) {
        if (scene == kLoadingScene) continue;
        Scenes::LoadNow(scene);
        engine.Step(1.0 / 60);
        EXPECT_THAT(CheckFloor(), testing::IsEmpty()) << scene;
    }
}

TEST_F(FloorCheckTest, FindsWhatWouldStallAGame) {
    Scenes::Register("Broken", [](GameObject& root) {
        GameObject& first = root.AddChild("First");
        first.AddComponent<SaveableEntity>("Twice");
        GameObject& second = root.AddChild("Second");
        second.AddComponent<SaveableEntity>("Twice");
        second.AddComponent<PadArea>();
    });
    Scenes::LoadNow("Broken");
    // Two entities share 'Twice' and the PadArea was added bare, which gives one finding each.
    // ElementsAre wants exactly these two in this order, so a further finding fails the test as
    // well.
    EXPECT_THAT(CheckFloor(), testing::ElementsAre(testing::HasSubstr("under one identifier, 'Twice'"),
                                                   testing::HasSubstr("has no labels")));
}

}  // namespace
}  // namespace velmora::content
