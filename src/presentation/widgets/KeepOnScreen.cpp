/*
 * Measures the bubble's edges in screen pixels after each frame's updates and slides it back
 * inside the margins.
 */
#include "presentation/widgets/KeepOnScreen.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Rect.h"

namespace velmora {

void KeepOnScreen::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    ui::Rect& rect = *m_Rect;
    Vec2 place = rect.anchoredPosition();
    // Last frame's slide is taken back first, so the bubble is measured where it would stand
    // without help and returns there once it fits.
    place.x -= shift_;
    rect.SetAnchoredPosition(place);

    const float half = rect.size().x / 2;
    const float left = camera->WorldToScreen(rect.transform().TransformPoint({-half, 0, 0})).x;
    const float right = camera->WorldToScreen(rect.transform().TransformPoint({half, 0, 0})).x;
    shift_ = 0;
    if (right <= left) return;
    const float width = Screen::size().x;
    float overflow = 0;
    // The left edge is tested first and wins if both overflow.
    if (left < m_Margin) {
        overflow = m_Margin - left;
    } else if (right > width - m_Margin) {
        overflow = width - m_Margin - right;
    }
    // Converts pixels to the bubble's units: 100 units that cover 200 pixels turn an overflow of
    // 10 pixels into a slide of 5.
    shift_ = overflow * (2 * half / (right - left));
    rect.SetAnchoredPosition(place + Vec2{shift_, 0});
}

}  // namespace velmora
