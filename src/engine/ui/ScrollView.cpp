/*
 * Scrolls by setting the content's anchored y, which runs from 0 at the top to range() at the
 * bottom; each move goes through ScrollBy, which clamps it.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace velmora::ui {
namespace {

constexpr float kFriction = 4;  // Per second.

}  // namespace

float ScrollView::verticalPosition() const {
    // With content 1000 high in a window of 400, range() is 600 and y = 150 reads 0.75.
    return range() > 0 ? 1 - content->anchoredPosition().y / range() : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    if (Layout* layout = content->GetComponent<Layout>()) layout->Arrange();
    // A fling still running would carry the content away from the new position.
    speed_ = 0;
    ScrollBy((1 - position) * range() - content->anchoredPosition().y);
}

void ScrollView::ScrollBy(float units) {
    const Vec2 position = content->anchoredPosition();
    content->SetAnchoredPosition({position.x, std::clamp(position.y + units, 0.0f, range())});
}

void ScrollView::OnUpdate() {
    // Also at rest, since the content may have shrunk.
    ScrollBy(speed_ * Time::realDelta());
    // Exponential decay slows the glide alike at different frame rates; about 2% of the speed is
    // left after one second.
    speed_ *= std::exp(-kFriction * Time::realDelta());
}

float ScrollView::range() const {
    return std::max(0.0f, content->size().y - Rect::Of(gameObject()).size().y);
}

}  // namespace velmora::ui
