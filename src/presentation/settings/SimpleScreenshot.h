#pragma once

#include <filesystem>

#include "engine/core/Component.h"

namespace velmora {

/// A developer's key that saves the screen as a PNG.
class SimpleScreenshot : public Component {
public:
    char key = 'z';
    int superSize = 1;
    /// Where the folder "screenshots" is made.
    std::filesystem::path dataFolder;

private:
    void OnUpdate() override;
};

}  // namespace velmora
