/*
 * Starts the analytics service over counts already saved in the store and watches the log for the
 * CPA events it reports. A second service over the same store then has to stay silent. The counts
 * and the log subscription must both be in place before the first service is built, since the
 * reports come during its construction.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "desktop/services/LocalServices.h"
#include "engine/Gameplay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "services/analytics/AnalyticsService.h"
#include "services/publisher/RemoteGameConfig.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

TEST(CpaReplayTest, AStartReportsOnlyTheCountMilestonesReachedAndNoActionThatDidNotHappen) {
    const TempFolder folder;
    Engine engine;
    desktop::InstallLocalServices({.dataFolder = folder.path()});
    // Stands for progress saved by an earlier run: five interstitial impressions and level 2
    // completed.
    Store().SetInt("CpaEventsService.AdImpressionsInt", 5);
    Store().SetInt("CpaEventsService.MaxCompletedLevel", 2);

    std::vector<std::string> reported;
    GameObject& owner = Instantiate("Listener", [](GameObject&) {});
    Log::OnMessage().Subscribe(owner, [&](LogLevel, const std::string& message) {
        // Keeps the text up to and including the first bracket that closes, such as "[CPA int3]",
        // so the rest of the message does not matter.
        if (message.starts_with("[CPA ")) reported.push_back(message.substr(0, message.find(']') + 1));
    });
    // With counts of 5 and 2, "int3" is due (3 is at most 5), "int9" is not, and "level2" is due
    // because reaching the threshold exactly is enough. The impression and completion types need
    // an action, which a start is not.
    const std::vector<CpaEvent> events = {
        {"ad_int_count", 3, "int3"},        {"ad_int_count", 9, "int9"},     {"level_count", 2, "level2"},
        {"ad_int_impression", 0, "int"},    {"ad_rwd_impression", 0, "rwd"}, {"level_completed", 0, "level"},
        {"level_count", 0, "no threshold"}, {"ad_rwd_count", 1, " "},        {"unheard_of", 1, "unknown type"}};

    // An optional, so that the first service can be destroyed before the second is built, as
    // happens between two launches.
    std::optional<AnalyticsService> first(std::in_place, events, "1", "1");
    EXPECT_EQ(reported, (std::vector<std::string>{"[CPA int3]", "[CPA level2]"}));

    reported.clear();
    first.reset();
    const AnalyticsService second(events, "1", "1");
    EXPECT_TRUE(reported.empty()) << "each count milestone is reported once per install";
}

}  // namespace
}  // namespace velmora
