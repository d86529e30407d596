#pragma once

#include <string>

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

/// Keeps in the store which version of the game ran last.
class Version : public Component, public ISaveable {
public:
    void Record(const std::string& runningVersion) {
        Load();
        if (std::exchange(PreviousVersion, runningVersion) != runningVersion) Save();
    }

    SaveState CaptureState() const override { return {{"Version", PreviousVersion}}; }
    void RestoreState(const SaveState& state) override { PreviousVersion = state.GetString("Version"); }

private:
    std::string PreviousVersion;
};

}  // namespace velmora
