#pragma once

#include "content/ui/Widgets.h"

namespace velmora::content {

/// The places on a floor's HUD that features add their own views to. The HUD is built before any fixture.
class HudSlots final : public Component {
public:
    /// This floor's; also while the floor is still being built. Throws when it has no HUD.
    static HudSlots& Get();

    /// The height along the bottom edge that is kept clear for the ad banner.
    static constexpr float kBannerHeight = 28;

    /// Fills the screen, under the bars: for hints and notices.
    Required<GameObject> notices;
    /// Columns, 80 wide, that run down from the counters: offers on the left, events and travel on the right.
    Required<GameObject> leftBar, rightBar;
    /// A column, centred above the banner, that grows upwards: for task cards.
    Required<GameObject> bottomBar;
    /// Fills the screen, over the bars but under the counters and flying icons: for pop-ups.
    Required<GameObject> panels;
    /// Fills the screen, over everything.
    Required<GameObject> overlay;
};

struct SideButton {
    GameObject& object;
    ui::Button& button;
    ui::Image& icon;
    /// On a dark pill, its parent, which is off if the caption was empty. For a name or a countdown.
    ui::Text& caption;
};

/// Adds a button to a side bar, which closes the gap while the button is switched off.
SideButton AddSideButton(GameObject& bar, std::string name, ui::Sprite icon, std::string caption = {},
                         Color color = palette::kWhite);

}  // namespace velmora::content
