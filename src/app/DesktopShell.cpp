#include "app/DesktopShell.h"

#include <chrono>
#include <thread>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Device.h"
#include "engine/input/Screen.h"

namespace velmora {
namespace {

using WallClock = std::chrono::steady_clock;

/// A little under a sixtieth of a second, so that a display that paces the frames itself is never missed.
constexpr std::chrono::microseconds kShortestFrame{16'000};

}  // namespace

DesktopShell::DesktopShell(const GameOptions& options, glm::ivec2 windowSize)
    : game_(options), window_("Velmora", windowSize) {
    Device& device = Device::Get();
    window_.DescribeDevice(device);
    device.saveScreenshot = [this](const std::filesystem::path& file, int scale) {
        Draw(scale);
        renderer_.ReadPicture().SavePng(file);
    };
    FollowWindowSize();
}

void DesktopShell::Run() {
    game_.Start();
    for (auto lastFrame = WallClock::now(); !events_.quitRequested();) {
        std::this_thread::sleep_until(lastFrame + kShortestFrame);
        events_.Poll();
        if (events_.inBackground()) {
            RestInBackground();
            // Time stops in the background: the first frame back is an ordinary one, not the whole absence.
            lastFrame = WallClock::now();
            continue;
        }
        FollowWindowSize();

        const auto now = WallClock::now();
        game_.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        audio_.Follow();
        Draw();
        renderer_.CopyToWindow();
        window_.Present();
    }
    game_.Quit();
}

void DesktopShell::FollowWindowSize() {
    const glm::ivec2 size = window_.pixelSize();
    if (Vec2(size) != Screen::size()) Screen::SetSize(size.x, size.y);
}

void DesktopShell::Draw(int scale) {
    const glm::ivec2 size = glm::ivec2(Screen::size()) * scale;
    renderer_.Draw(Camera::Main(), size.x, size.y, Quality::settings());
}

void DesktopShell::RestInBackground() {
    game_.SetPaused(true);
    audio_.SetPaused(true);
    Draw();
    while (events_.inBackground() && !events_.quitRequested()) {
        // The still picture is shown again, in case the window has been uncovered.
        renderer_.CopyToWindow();
        window_.Present();
        events_.Wait();
    }
    // A game quit from the background is not woken first.
    if (events_.quitRequested()) return;
    audio_.SetPaused(false);
    game_.SetPaused(false);
}

}  // namespace velmora
