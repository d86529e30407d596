#pragma once

#include "engine/ui/Rect.h"

namespace velmora::ui {

/// Lines up the active children that have a rectangle, and closes the gap when one is switched off.
/// It works at the end of a frame in which something changed.
class Layout final : public Component {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Column;  ///< Left to right, or top to bottom.
    float spacing = 0;
    float padding = 0;  ///< Before the first child and after the last.
    /// The point of this rectangle that the children gather at.
    Vec2 align = kCenter;
    /// Takes the children's length as its own, as a scroll view's content must.
    bool fitToContent = false;

    void Invalidate();
    /// For a caller that needs the positions before the frame ends.
    void Arrange();

private:
    class Arranger;

    void OnEnable() override { Invalidate(); }

    bool due_ = false;
};

}  // namespace velmora::ui
