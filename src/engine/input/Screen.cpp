/*
 * Stores the surface's size and top cutout per run, and raises the resize event only when either
 * changes.
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"

namespace velmora::Screen {
namespace {

struct ScreenState {
    Vec2 size = kReferenceSize;
    float topCutout = 0;
    Event<> resized;
};

}  // namespace

Vec2 size() {
    return PerRun<ScreenState>().size;
}

float uiScale() {
    const Vec2 ratio = size() / kReferenceSize;
    // The tighter axis decides: 1080 by 2400 gives ratios of 2 and 2.5, so the scale is 2.
    return std::min(ratio.x, ratio.y);
}

float topCutout() {
    return PerRun<ScreenState>().topCutout;
}

void SetSize(int width, int height, int topCutout) {
    ScreenState& screen = PerRun<ScreenState>();
    // At least one pixel each way keeps uiScale() above zero.
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    if (size == screen.size && static_cast<float>(topCutout) == screen.topCutout) return;
    screen.size = size;
    screen.topCutout = static_cast<float>(topCutout);
    screen.resized.Raise();
}

Event<>& OnResized() {
    return PerRun<ScreenState>().resized;
}

}  // namespace velmora::Screen
