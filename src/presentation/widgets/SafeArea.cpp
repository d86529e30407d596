/*
 * Shifts or shrinks a HUD element once, on its first frame, by the part of the cut-out it leaves
 * no room for.
 */
#include "presentation/widgets/SafeArea.h"

#include "engine/input/Screen.h"
#include "engine/ui/Rect.h"

namespace velmora {

void SafeArea::OnFirstFrame() {
    // A cut-out of 90 pixels at a scale of 3 is 30 units; with 10 ignored, 20 remain.
    const float intrusion = Screen::topCutout() / Screen::uiScale() - ignoredSafeAreaSize;
    if (intrusion <= 0) return;

    const Vec2 offset{0, intrusion * offsetMultiplier};
    ui::Rect& rect = ui::Rect::Of(gameObject());
    if (type == Type::MoveDown) {
        rect.SetAnchoredPosition(rect.anchoredPosition() - offset);
    } else {
        // With a centred pivot, moving by half of what the height loses keeps the bottom edge in
        // place.
        rect.SetAnchoredPosition(rect.anchoredPosition() - offset / 2.0f);
        rect.SetSize(rect.size() - offset);
    }
}

}  // namespace velmora
