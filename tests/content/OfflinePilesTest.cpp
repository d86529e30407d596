#include <gtest/gtest.h>

#include <optional>

#include "content/Scenes.h"
#include "core/money/ClientPayMoney.h"
#include "core/progression/UnlockableItem.h"
#include "desktop/services/LocalServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "liveops/offline/OfflineManager.h"
#include "support/TempFolder.h"

namespace velmora::content {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kClock = 1'700'000'000;
/// Long enough away for the earnings to reach the floor's cap.
constexpr int kHoursAway = 3;

/// The fourth floor, started on a store of its own at a time on the server's clock.
class OfflinePilesTest : public testing::Test {
protected:
    /// A start of the game, as a new process makes it.
    void Start(int clock) {
        if (engine) Store().Flush();
        engine.reset();
        engine.emplace();
        Store().Open(folder.path());
        desktop::InstallLocalServices({.dataFolder = folder.path(), .clock = clock, .configDocument = {}});
        RegisterScenes();
        Scenes::LoadNow("4_Floor");
        Play(1);
    }
    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine->Step(kFrame);
    }

    /// Whether the pile belongs to a site whose pad has not been bought: the site's body, beside it, is off.
    static bool OnAnUnboughtSite(const ClientPayMoney& pile) {
        const GameObject* site = pile.gameObject().parent();
        if (!site) return false;
        for (const GameObject* child : site->children()) {
            if (child->name() == site->name() + " body") return !child->activeSelf();
        }
        return false;
    }

    TempFolder folder;
    std::optional<Engine> engine;
};

TEST_F(OfflinePilesTest, AfterTimeAwayTheCashLiesOnlyInThePilesOfBoughtSites) {
    Start(kClock);
    auto* offline = FindObject<OfflineManager>();
    ASSERT_NE(offline, nullptr);
    // The step that switches the earnings on is bought; most of the floor is not.
    ASSERT_TRUE(offline->m_UnlockableItem);
    offline->m_UnlockableItem->step()->DebugUnlockObject();
    Play(1);
    // As the progression tells it of the floor's level.
    offline->UpdateLevel(0);
    offline->Save();

    Start(kClock + kHoursAway * 3600);
    // The bought steps are replayed, and the time away laid out a handful of bills at a time.
    Play(10);
    int unbought = 0;
    int laidOut = 0;
    for (const ClientPayMoney* pile : FindAllObjects<ClientPayMoney>()) {
        laidOut += pile->value();
        if (!OnAnUnboughtSite(*pile)) continue;
        ++unbought;
        EXPECT_FALSE(pile->gameObject().activeInHierarchy()) << pile->gameObject().parent()->name();
        EXPECT_EQ(pile->value(), 0) << pile->gameObject().parent()->name();
    }
    EXPECT_GT(unbought, 0);
    EXPECT_GT(laidOut, 0) << "the time away is laid out in the bought sites' piles";
}

}  // namespace
}  // namespace velmora::content
