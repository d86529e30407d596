#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace velmora {

/// What the game may know about the machine it runs on. The platform fills it in before the first scene loads.
struct Device {
    static Device& Get() { return PerRun<Device>(); }

    int systemMemoryMb = 0;
    /// 0 when drawing is done in software.
    int graphicsMemoryMb = 0;
    std::string graphicsName;

    /// Writes the screen as a PNG at `scale` times its size, or throws. Empty when nothing can draw.
    std::function<void(const std::filesystem::path& file, int scale)> saveScreenshot;
};

}  // namespace velmora
