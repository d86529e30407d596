#include <gtest/gtest.h>

#include "core/loading/LoadingBar.h"
#include "engine/Gameplay.h"
#include "engine/ui/Rect.h"

namespace velmora {
namespace {

TEST(LoadingBarTest, TheImageSlidesWithTheShareAndAnEmptyMaximumShowsItEmpty) {
    Engine engine;
    GameObject& widget = GameObject::Create("Bar");
    auto& bar = widget.AddComponent<LoadingBar>();
    bar.m_BarImage = ui::Rect::Of(widget.AddChild("Image"));
    widget.SetActive(false);

    const struct { float value, max, x; } cases[] = {{0, 10, -0.46f}, {5, 10, 0}, {10, 10, 0.46f}, {3, 0, -0.46f}};
    for (const auto& [value, max, x] : cases) {
        bar.SetLoadingBar(value, max);
        EXPECT_TRUE(widget.activeSelf());
        EXPECT_FLOAT_EQ(bar.m_BarImage->anchoredPosition().x, x) << value << " of " << max;
        EXPECT_FLOAT_EQ(bar.m_BarImage->anchoredPosition().y, 0);
    }
    bar.DisableLoadingBar();
    EXPECT_FALSE(widget.activeSelf());
}

}  // namespace
}  // namespace velmora
