#pragma once

#include "engine/ui/Rect.h"

namespace velmora::ui {

/// A window on a taller child, moved by dragging or the wheel. What lies outside its rectangle is cut off.
class ScrollView final : public Component {
public:
    /// Anchored and pivoted at the top.
    Required<Rect> content;

    /// 1 shows the top of the content, 0 the bottom.
    float verticalPosition() const;
    /// Brings the content's layout up to date first.
    void SetVerticalPosition(float position);

    /// Moves the content up by `units`, as far as it goes.
    void ScrollBy(float units);
    /// Lets the content glide on at this speed, in units a second.
    void Fling(float speed) { speed_ = speed; }

private:
    void OnUpdate() override;
    float range() const;

    float speed_ = 0;
};

}  // namespace velmora::ui
