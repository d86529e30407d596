/*
 * Opens an SDL window with an OpenGL ES 3 context, either on the screen or hidden for offscreen
 * work. Both constructors start the video system with a driver first and then share Open for the
 * window and context. The remaining methods convert sizes and positions, present frames and
 * describe the graphics device, and rely on that context. A failed step in opening throws with
 * SDL's reason.
 */
#include "desktop/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/graphics/Device.h"

namespace velmora::desktop {
namespace {

// Video compares the driver with this by address, so pass this very constant and not an equal
// string.
constexpr const char* kOffscreenDriver = "offscreen";
constexpr glm::ivec2 kSmallestSize{180, 320};
/// Leaves room for a title bar.
constexpr float kUsableShareOfScreen = 0.95f;
constexpr std::array kSoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader"};

// Call it straight after the failed SDL call, before another one replaces the error text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to itself with no display, SDL would fall back on a driver that shows nothing.
const char* DisplayDriver() {
    // A variable that is set but empty counts as not set.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    // Null leaves the choice to SDL, which reads this variable itself.
    if (isSet("SDL_VIDEODRIVER")) return nullptr;
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (isSet("WAYLAND_DISPLAY")) return "wayland";
    throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
}

glm::ivec2 FitToScreen(glm::ivec2 size) {
    SDL_Rect screen;
    // If the bounds cannot be read, the wanted size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    const float room = std::min(static_cast<float>(screen.w) / static_cast<float>(size.x),
                                static_cast<float>(screen.h) / static_cast<float>(size.y));
    // One factor for both sides keeps the proportions: 1000 by 2000 on a usable 1600 by 1000 has a
    // room of 0.5 and opens at about 475 by 950.
    return room >= 1 ? size : glm::ivec2(Vec2(size) * room * kUsableShareOfScreen);
}

}  // namespace

Window::Video::Video(const char* driver) {
    // On the screen SIGINT and SIGTERM arrive as a request to quit; off it nobody reads such requests.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver == kOffscreenDriver ? "1" : "0");
    // The click that gives the window focus also reaches the UI.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_VideoInit(driver) == 0) return;
    const char* display = driver == kOffscreenDriver ? nullptr : SDL_getenv("DISPLAY");
    Fail(display && *display ? std::string("cannot open the display ") + display : "cannot open the display");
}

Window::Video::~Video() {
    SDL_VideoQuit();
    SDL_Quit();
}

Window::Window(const std::string& title, glm::ivec2 size) : video_(DisplayDriver()) {
    Open(title, FitToScreen(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    // SDL 2 may start with text input switched on.
    SDL_StopTextInput();
    // Acts on the current context, so it has to follow Open.
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Offscreen) : video_(kOffscreenDriver) {
    Open({}, kSmallestSize, SDL_WINDOW_HIDDEN);
}

void Window::Open(const std::string& title, glm::ivec2 size, unsigned flags) {
    // These attributes shape the window as well as the context, so they are set before either is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Frames are drawn in a RenderTarget and only copied here.

    window_ = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    if (!window_) Fail("cannot open a window");
    context_ = {SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext};
    if (!context_) Fail("the graphics driver does not offer OpenGL ES 3");
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // At least 1 each way, so that callers can divide by it.
    return glm::max(size, 1);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // SDL counts down from the top in window units; the result counts up from the bottom in
    // pixels. In a 400 by 300 window with 800 by 600 pixels, (100, 50) becomes (200, 500).
    return Vec2(x, size.y - y) * Vec2(pixelSize()) / Vec2(glm::max(size, 1));
}

void Window::Present() const {
    SDL_GL_SwapWindow(window_.get());
}

void Window::DescribeDevice(Device& device) const {
    device.systemMemoryMb = SDL_GetSystemRAM();
    device.graphicsName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Searches within the name, because drivers surround it with versions and other details.
    const bool inSoftware = std::ranges::any_of(
        kSoftwareRenderers, [&](const char* name) { return device.graphicsName.find(name) != std::string::npos; });
    // OpenGL ES cannot be asked for its memory. A graphics processor may borrow about half of the system's.
    device.graphicsMemoryMb = inSoftware ? 0 : device.systemMemoryMb / 2;
}

}  // namespace velmora::desktop
