#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace velmora {
struct Device;
}

namespace velmora::desktop {

/// The game's window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    struct Offscreen {};

    /// Shrinks to fit a smaller screen. Throws std::runtime_error with a line fit to show the player.
    Window(const std::string& title, glm::ivec2 size);
    /// A context that needs no display and shows nothing.
    explicit Window(Offscreen);

    glm::ivec2 pixelSize() const;
    /// From the window system's coordinates to pixels from the bottom left.
    Vec2 ToScreen(int x, int y) const;
    void Present() const;
    void DescribeDevice(Device& device) const;

private:
    /// The video driver's time of use.
    struct Video {
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, glm::ivec2 size, unsigned flags);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, nullptr};
};

}  // namespace velmora::desktop
