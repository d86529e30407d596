#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "desktop/services/LocalServices.h"
#include "engine/Gameplay.h"
#include "services/Tessark.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

TEST(UIManagerTest, TheProcessingOverlayCoversAPurchaseUntilItCompletesOrFails) {
    TempFolder folder;
    Engine engine;
    desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = 1'700'000'000, .configDocument = {}});
    GameObject::Create("Kit").AddComponent<Tessark>();
    for (int frame = 0; frame < 600 && !Tessark::Initialized(); ++frame) engine.Step(1.0 / 60);
    ASSERT_TRUE(Tessark::Initialized());

    GameObject& root = GameObject::Create("HUD");
    auto& hud = root.AddComponent<UIManager>();
    GameObject& overlay = root.AddChild("Processing");
    overlay.SetActive(false);
    hud.m_ProcessingObject = overlay;

    IAPService& store = Tessark::IAP();
    const struct {
        Event<const std::string&>& ending;
        bool overlayAfter;
    } cases[] = {{store.OnPurchaseCompleted, false}, {store.PurchaseFailed, false}, {store.OnPurchaseStarted, true}};
    for (const auto& [ending, overlayAfter] : cases) {
        store.OnPurchaseStarted.Raise("velmora.noads");
        EXPECT_TRUE(overlay.activeSelf());
        ending.Raise("velmora.noads");
        EXPECT_EQ(overlay.activeSelf(), overlayAfter);
    }

    root.SetActive(false);
    store.PurchaseFailed.Raise("velmora.noads");
    EXPECT_TRUE(overlay.activeSelf());
}

}  // namespace
}  // namespace velmora
