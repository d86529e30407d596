#include "NothingLost.h"
#include "engine/store/Files.h"
#include "services/publisher/OrvelinRemoteJSONConfig.h"
#include "services/publisher/RemoteGameConfig.h"

namespace velmora::playtest {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

struct Damage {
    const char* name;
    Json value;
};

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages{
        {"garbage", "}#\x01x{"},
        {"empty", ""},
        {"negative", -1},
        {"huge", 2147483647},
    };
    return damages;
}

/// Every tunable of the configuration document, as a path into it; a list's entries come before the list.
std::vector<std::string> Tunables() {
    std::vector<std::string> paths;
    RemoteGameConfig config;
    config.ForEachField([&](const char* name, const auto&) { paths.push_back(fmt::format("/game_config/{}", name)); });
    for (const char* section :
         {"adConfig/skipAfterAppStart", "adConfig/skipAfterAnyInterstitial", "adConfig/skipAfterAnyRewarded",
          "adConfig/adSlots/bannerEnabled", "adConfig/adSlots/interEnabled", "adConfig/adSlots/rewardEnabled",
          "adConfig/adSlots/amazonVideoInterstitialEnabled", "sessionTracking/minimalGapBetweenSessions",
          "anrWatchdog/enabled", "anrWatchdog/timeout", "cmp/enabled", "cmp/enabledForEmptyIdfa", "iapProducts/0/key",
          "iapProducts/0/type", "iapProducts/0/price", "cpaEvents", "iapProducts"}) {
        paths.push_back(fmt::format("/game_config/{}", section));
    }
    return paths;
}

/// The floor a tunable is read on, when its name says.
std::optional<int> FloorOf(const std::string& path) {
    for (int floor = 1; floor <= 4; ++floor) {
        if (path.find(fmt::format("Floor{}", floor)) != std::string::npos) return floor;
    }
    return std::nullopt;
}

/// The corpus game restarted on a floor with a configuration, played on for a while: what it kept.
Kept PlayWith(int floor, const std::string& config, std::string& failed) {
    const Corpus& corpus = PlayedGame();
    const TempFolder copy;
    CopyFolder(corpus.folder, copy);
    EditSave(copy, [&](KeyValueStore& store) {
        store.SetString(SceneLoader::LAST_SCENE_KEY, fmt::format("{}_Floor", floor));
    });
    Kept before;
    Kept after;
    PlayOn(copy, "wait 3\n", kClock, std::nullopt, nullptr, [&] { before.Look(); });
    PlayOn(copy, "wait 3\nautoplay minutes 0.5\n", kClock + 100, config, &failed, [&] { after.Look(); });
    return Kept{.steps = {{"before", before.steps.begin()->second}, {"after", after.steps.begin()->second}}};
}

class DamagedTunable : public testing::TestWithParam<Damage> {};

TEST_P(DamagedTunable, EachTunableDamagedInTurnLeavesAGameThatPlaysOnAndKeepsWhatWasBought) {
    const Damage& damage = GetParam();
    const std::vector<std::string> tunables = Tunables();
    const auto damaged = [&](const std::vector<std::string>& paths) {
        Json document = Json::parse(kDefaultGameConfig);
        for (const std::string& path : paths) document[Json::json_pointer(path)] = damage.value;
        return document.dump();
    };
    // A value of the wrong type has the whole document refused, and the game plays on the copy it had; the others
    // reach the game. The short form damages those together on each floor, and tries one refused document.
    std::vector<std::string> reaching;
    std::vector<std::string> refused;
    for (const std::string& path : tunables) {
        try {
            OrvelinRemoteJSONConfig::Parse(damaged({path}));
            reaching.push_back(path);
        } catch (const std::runtime_error&) {
            refused.push_back(path);
        }
    }
    std::vector<std::pair<std::vector<std::string>, int>> trials;
    if (LongForm()) {
        for (std::size_t index = 0; index < tunables.size(); ++index) {
            const std::string& path = tunables[index];
            trials.push_back({{path}, FloorOf(path).value_or(static_cast<int>(index % 4) + 1)});
        }
    } else {
        for (int floor = 1; floor <= 4; ++floor) trials.push_back({reaching, floor});
        if (!refused.empty()) trials.push_back({{refused.front()}, 4});
    }
    for (const auto& [paths, floor] : trials) {
        SCOPED_TRACE(fmt::format("floor {}: {}", floor, fmt::join(paths, " ")));
        const std::string document = damaged(paths);
        std::string failed;
        const Kept kept = PlayWith(floor, document, failed);
        EXPECT_EQ(failed, "");
        EXPECT_THAT(kept.steps.at("after"), IsSupersetOf(kept.steps.at("before")));
    }
}

/// The publisher's settings file of the corpus game, after a restart with `change` made to it.
Json SettingsAfterRestart(const std::function<void(Json&)>& change) {
    const TempFolder copy;
    CopyFolder(PlayedGame().folder, copy);
    const auto path = copy / "OrvelinSettings.json";
    Json settings = Json::parse(ReadFile(path).value());
    change(settings);
    WriteFileAtomically(path, settings.dump());
    std::string failed;
    PlayOn(copy, "wait 3\n", kClock, std::nullopt, &failed);
    EXPECT_EQ(failed, "");
    return Json::parse(ReadFile(path).value_or("null"));
}

TEST_P(DamagedTunable, EachLocalSettingDamagedInTurnCostsOnlyItself) {
    const Json undamaged = SettingsAfterRestart([](Json&) {});
    ASSERT_TRUE(undamaged.is_object());
    for (const auto& [name, value] : undamaged.items()) {
        SCOPED_TRACE(name);
        const Json damaged = SettingsAfterRestart([&](Json& settings) { settings[name] = GetParam().value; });
        ASSERT_TRUE(damaged.is_object());
        for (const auto& [other, kept] : undamaged.items()) {
            if (other != name) {
                EXPECT_EQ(damaged.value(other, Json()), kept) << other;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedTunable, testing::ValuesIn(Damages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::playtest
