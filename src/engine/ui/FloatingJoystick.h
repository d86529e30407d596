#pragma once

#include <optional>

#include "engine/ui/Rect.h"

namespace velmora::ui {

/// A stick that appears wherever a press lands that no widget takes. The movement keys push the same stick.
/// SetEnabled(false) centres and locks it; a finger that is still down takes it up again when it is enabled.
class FloatingJoystick final : public Component {
public:
    /// Shown at the press. Half its width is the stick's reach.
    Required<Rect> background;
    /// A child of the background.
    Required<Rect> handle;

    /// At most 1 long, Y up.
    Vec2 direction() const;
    float horizontal() const { return direction().x; }
    float vertical() const { return direction().y; }

    /// The pointer is down at this screen position; the first one after a reset becomes the centre.
    void Hold(Vec2 position);
    /// Centres and hides the stick.
    void Reset();

private:
    void OnEnable() override;
    void OnDisable() override { Reset(); }

    std::optional<Vec2> center_;
    Vec2 deflection_{0};
};

}  // namespace velmora::ui
