/*
 * Presses the debug panel's buttons by calling their handlers, and reads the effect on the
 * ground's tint, the banners and the button texts. DebugFloor wires up the objects the panel
 * points at. The menu's own visibility is tested separately, since it depends on the remote
 * configuration and not on the panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/AdBannerManager.h"
#include "presentation/debug/DebugPanel.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

/// A floor with its banners and a debug panel over a ground of one mesh.
struct DebugFloor {
    // The banners and the ground come before the panel that acts on them, and the closing step
    // lets the panel run a frame before the first press.
    DebugFloor() {
        GameObject::Create("Game").AddComponent<GameManager>();
        banners = GameObject::Create("Banners").AddComponent<AdBannerManager>();
        ground = GameObject::Create("Ground").AddComponent<MeshRenderer>();

        GameObject& menu = GameObject::Create("Debug");
        panel = menu.AddComponent<DebugPanel>();
        // Takes the panel's fields by reference and fills both, giving each button an image with
        // its text on a child object.
        const auto button = [&](Required<ui::Image>& image, Required<ui::Text>& text) {
            GameObject& object = menu.AddChild("Button");
            image = object.AddComponent<ui::Image>();
            text = object.AddChild("Text").AddComponent<ui::Text>();
        };
        button(panel->m_ButtonNoAds, panel->m_TextNoAds);
        button(panel->m_ButtonRewardVIdeoDisable, panel->m_TextVideoRewardDisableText);
        button(panel->m_ButtonBannerDisable, panel->m_TextBannerAd);
        button(panel->m_ButtonIncreaseProjectSpeed, panel->m_IncreaseProjectSpeedText);
        panel->m_GroundMaterial = ground->gameObject();
        // Three tints that differ in the last digit, enough to tell the palettes apart and to see
        // the cycle wrap.
        panel->m_Textures = {{Color::Hex(0x000001), {}}, {Color::Hex(0x000002), {}}, {Color::Hex(0x000003), {}}};
        engine.Step(Time::kPhysicsStep);
    }

    // Stays first so that it outlives the references below it.
    Engine engine;
    Ref<AdBannerManager> banners;
    Ref<MeshRenderer> ground;
    Ref<DebugPanel> panel;
};

// The panel starts on the first palette, so the first press gives the second one. The third press
// wraps round to the first, and the fourth shows that the cycle goes on from there.
TEST(DebugPanelTest, ThePaletteCycleWrapsAndTheBannerSwitchFlipsTheBanners) {
    DebugFloor floor;
    std::vector<Color> tints;
    for (int press = 0; press < 4; ++press) {
        floor.panel->ButtonChangePalleteGame();
        tints.push_back(floor.ground->material().color);
    }
    const std::vector<Color> expected{Color::Hex(0x000002), Color::Hex(0x000003), Color::Hex(0x000001),
                                      Color::Hex(0x000002)};
    EXPECT_EQ(tints, expected);

    // The banners start active, so the first call turns them off. Object and text are checked
    // together, as they must not drift apart.
    floor.panel->ChangeBannerAd();
    EXPECT_FALSE(floor.banners->gameObject().activeSelf());
    EXPECT_EQ(floor.panel->m_TextBannerAd->text(), "AD BANNERS OFF");
    floor.panel->ChangeBannerAd();
    EXPECT_TRUE(floor.banners->gameObject().activeSelf());
    EXPECT_EQ(floor.panel->m_TextBannerAd->text(), "AD BANNERS ON");
}

TEST(DebugPanelTest, TheMenuShowsOnlyWhenTheTunablesAskForIt) {
    for (const int activate : {0, 1}) {
        Engine engine;
        // Set before the component is added, because the menu's state is read straight afterwards,
        // without a frame in between.
        Orvelin::remoteConfig().ActivateDebug = activate;
        GameObject& menu = GameObject::Create("Debug");
        menu.AddComponent<DebugOnOFf>();
        EXPECT_EQ(menu.activeSelf(), activate != 0) << activate;
    }
}

}  // namespace
}  // namespace velmora
