/*
 * On a key press, saves the screen to a PNG named after the local time, provided the device offers
 * a way to do so.
 */
#include "presentation/settings/SimpleScreenshot.h"

#include <fmt/chrono.h>

#include "engine/graphics/Device.h"
#include "engine/input/Input.h"

namespace velmora {

void SimpleScreenshot::OnUpdate() {
    if (!Input::keyPressed(key) || !Device::Get().saveScreenshot) return;
    const std::filesystem::path folder = dataFolder / "screenshots";
    // Does nothing when the folder already exists.
    std::filesystem::create_directories(folder);
    const auto file = folder / fmt::format("Screenshot_{:%Y-%m-%d_%H-%M-%S}.png", fmt::localtime(std::time(nullptr)));
    Device::Get().saveScreenshot(file, superSize);
    Log::Info("Took screenshot: {}", file.string());
}

}  // namespace velmora
