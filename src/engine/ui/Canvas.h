#pragma once

#include "engine/ui/Rect.h"

namespace velmora::ui {

/// The root of a tree of widgets, which are drawn parents first and in sibling order.
class Canvas final : public Component {
public:
    enum class Mode {
        /// Covers the screen. Its units are HUD units, and its widgets' world positions are screen pixels.
        Screen,
        /// Stands at a point in the world, square to the camera whatever its own rotation, and over the scenery.
        Billboard,
        /// Lies in its object's XY plane, hidden by what stands in front. It reads the right way from either side.
        World,
    };

    /// The scale at which a unit of a canvas in the world looks about as large as a HUD unit.
    static constexpr float kMetresPerUnit = 0.0125f;

    explicit Canvas(Mode mode = Mode::Screen) : mode_(mode) {}

    Mode mode() const { return mode_; }

    /// Among canvases of one mode, a higher order is drawn later.
    int order = 0;

private:
    void OnEnable() override;
    void FitScreen();

    Mode mode_;
};

/// A new child that is a canvas. In the world it is scaled to canvas units, so that `parent` can keep scale 1.
Canvas& AddCanvas(GameObject& parent, std::string name, Canvas::Mode mode);

}  // namespace velmora::ui
