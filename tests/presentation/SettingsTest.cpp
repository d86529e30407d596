/*
 * Tests how the quality level is chosen and how the haptics switch behaves. GameQuality prefers a
 * stored override, otherwise judges the device's memory and graphics processor, and keeps the
 * answer for the rest of the run; saving an override through it replaces that answer. So each case
 * starts a fresh Engine and prepares the device, remote settings or store before asking for the
 * index. The options panel is wired by hand, with a vibrator that records its taps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Gameplay.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Quality.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/settings/GameQuality.h"
#include "presentation/settings/HapticFeedback.h"
#include "presentation/settings/OptionPanel.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

struct Machine {
    int systemMemoryMb;
    int graphicsMemoryMb;
    const char* graphicsName;
};

constexpr Machine kCapable{4096, 2048, "Mali-G78"};

TEST(GameQualityTest, TheDeviceRuleWantsMemoryOnBothSidesAndAGoodGraphicsProcessor) {
    // Both memory limits are exclusive: 3076 MB of system memory or 1024 MB of graphics memory is
    // too little, one more is enough. The processor's name has to match a listed one in full, so
    // 3080 does not fall under 308. With dynamic_quality at 0 none of this counts and the index is
    // 1.
    const struct {
        const char* name;
        Machine machine;
        int dynamicQuality;
        int expected;
    } cases[] = {
        {"capable", kCapable, 1, 1},
        {"least system memory", {3077, 2048, "Mali-G78"}, 1, 1},
        {"too little system memory", {3076, 2048, "Mali-G78"}, 1, 0},
        {"graphics memory at the limit", {3077, 1024, "Mali-G78"}, 1, 0},
        {"graphics memory past the limit", {3077, 1025, "Mali-G78"}, 1, 1},
        {"listed processor", {4096, 2048, "Adreno (TM) 308"}, 1, 0},
        {"a processor only like a listed one", {4096, 2048, "Adreno (TM) 3080"}, 1, 1},
        {"rule switched off, weak device", {512, 0, "Adreno (TM) 308"}, 0, 1},
    };
    for (const auto& [name, machine, dynamicQuality, expected] : cases) {
        SCOPED_TRACE(name);
        Engine engine;
        Device::Get() = {machine.systemMemoryMb, machine.graphicsMemoryMb, machine.graphicsName, {}};
        Orvelin::remoteConfig().dynamic_quality = dynamicQuality;
        EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), expected);
    }
}

TEST(GameQualityTest, AStoredOverrideIsBroughtWithinTheLevelsThereAre) {
    // At most one of number and text is set per case, and both go under the same key, so the last
    // case finds a string where a whole number is expected.
    const struct {
        const char* name;
        std::optional<int> number;
        std::optional<std::string> text;
        int index, level;
    } cases[] = {
        {"low on a capable device", 0, {}, 0, 0},
        {"past the highest", 7, {}, Quality::kLevelCount - 1, Quality::kLevelCount - 1},
        {"below the lowest", -3, {}, 0, 0},
        // Unreadable: no level is chosen, and the level in force stays.
        {"not a number", {}, "high", -1, 0},
    };
    for (const auto& [name, number, text, index, level] : cases) {
        SCOPED_TRACE(name);
        Engine engine;
        Device::Get() = {kCapable.systemMemoryMb, kCapable.graphicsMemoryMb, kCapable.graphicsName, {}};
        if (number) Store().SetInt(GameQuality::QUALITY_KEY, *number);
        if (text) Store().SetString(GameQuality::QUALITY_KEY, *text);
        // Setup passes the chosen index on to Quality, which is why both are checked; with an
        // index of -1 the two differ.
        GameQuality::SetupQualitySettings();
        EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), index);
        EXPECT_EQ(Quality::level(), level);
    }
}

TEST(GameQualityTest, TheChoiceIsMadeOncePerRunUntilAnOverrideIsSaved) {
    Engine engine;
    Device::Get() = {kCapable.systemMemoryMb, kCapable.graphicsMemoryMb, kCapable.graphicsName, {}};
    EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), 1);
    // Writing to the store directly goes past GameQuality, so the index already chosen stays at 1.
    Store().SetInt(GameQuality::QUALITY_KEY, 0);
    EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), 1);

    std::vector<int> announced;
    GameQuality::OnQualityIndexChanged().Subscribe(GameObject::Create("Listener"),
                                                   [&](int index) { announced.push_back(index); });
    // The index in use is limited to the highest level, but the store and the listener get the 9
    // as it was passed.
    GameQuality::SaveQualityOverrideIndex(9);
    EXPECT_EQ(GameQuality::GetUserQualitySettingsIndex(), Quality::kLevelCount - 1);
    EXPECT_EQ(Store().GetInt(GameQuality::QUALITY_KEY), 9);
    EXPECT_EQ(announced, std::vector<int>{9});
}

TEST(OptionPanelTest, SwitchingHapticsOnGivesOneTapAndSwitchingThemOffNone) {
    Engine engine;
    std::vector<HapticFeedback::Tap> taps;
    HapticFeedback::SetVibrator([&](HapticFeedback::Tap tap) { taps.push_back(tap); });
    GameObject& root = GameObject::Create("Options");
    auto& panel = root.AddComponent<OptionPanel>();
    panel.m_OptionPanel = root.AddChild("Pop-up");
    panel.m_Background = root.AddChild("Backdrop").AddComponent<ui::CanvasGroup>();
    panel.m_SoundButton = root.AddChild("Sounds").AddComponent<ui::Image>();
    panel.m_MusicButton = root.AddChild("Music").AddComponent<ui::Image>();
    panel.m_HapticButton = root.AddChild("Haptics").AddComponent<ui::Image>();
    panel.m_VersionLabel = root.AddChild("Version").AddComponent<ui::Text>();

    // Haptics are on to begin with, so the first press switches them off, and Emit then stays
    // silent until the second press.
    panel.HapticButton();
    EXPECT_FALSE(GameManager::settings().m_IsHapticOn);
    EXPECT_TRUE(taps.empty());
    HapticFeedback::Emit(0);
    EXPECT_TRUE(taps.empty());

    panel.HapticButton();
    EXPECT_TRUE(GameManager::settings().m_IsHapticOn);
    EXPECT_EQ(taps, std::vector<HapticFeedback::Tap>{HapticFeedback::Tap::KeyboardTap});
}

}  // namespace
}  // namespace velmora
