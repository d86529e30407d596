#pragma once

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempFolder.h"

namespace velmora::content {

/// The ground floor, or another, as a first start loads it, on a store of its own, one frame in.
class LoadedGroundFloor : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    explicit LoadedGroundFloor(const char* scene = "1_Floor") {
        Store().Open(folder.path());
        desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = 1'700'000'000, .configDocument = {}});
        RegisterScenes();
        Scenes::LoadNow(scene);
        engine.Step(kFrame);
    }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    TempFolder folder;
    Engine engine;
};

}  // namespace velmora::content
