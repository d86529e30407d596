#pragma once

#include "desktop/render/Renderer.h"
#include "desktop/window/Window.h"

namespace velmora::desktop {

/// How a subject is looked at when a picture is framed round it.
struct Framing {
    /// Degrees: how far the camera looks down, and which way it faces.
    float pitch = 50;
    float yaw = 0;
    /// The picture's longer side in pixels; the other follows from the subject's shape.
    int size = 900;
};

/// Takes pictures of the running engine without a display, at the highest quality, and leaves the game as it was.
class Photographer {
public:
    /// What the player sees.
    Picture WholeScreen();
    /// The same with the camera moved over a point on the floor.
    Picture ScreenCenteredOn(const Vec3& point);
    /// The world alone, fitted to a box.
    Picture Framed(const Box3& subject, const Framing& framing = {});

    /// Draws the screen at the game's own quality level and waits for the driver, as a measure of a frame's cost.
    DrawStats DrawFrame();

    /// What the game may know of the graphics it is drawn with here.
    void DescribeDevice(Device& device) const { context_.DescribeDevice(device); }

private:
    Picture Take(const Camera* camera);

    Window context_{Window::Offscreen{}};
    Renderer renderer_;
};

}  // namespace velmora::desktop
