/*
 * Runs the remote configuration routine over a prepared cache file and a canned HTTP answer, then
 * compares what was applied with what is left on disk. A row of the table gives the cache text,
 * the answer and the expected outcome. It gets its own folder and engine, so nothing carries over
 * through the file system. The platform's fields must be filled in before the routine starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Gameplay.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "services/platform/Platform.h"
#include "services/publisher/OrvelinRemoteConfig.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

/// A configuration service that answers at once with one response.
class ConfigService final : public HttpClient {
public:
    explicit ConfigService(HttpResponse answer) : answer_(std::move(answer)) {}
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override { done(answer_); }

private:
    HttpResponse answer_;
};

// Adds nothing to Component; it exists so that a routine has a component to run on.
class Runner final : public Component {};

std::string Read(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, so a vanished cache shows up as a
    // mismatch in the comparison.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Holds one product, so a row that falls back to this cache expects version "cached" and 1
// product.
constexpr const char* kCached = R"({"version":"cached","game_config":{"iapProducts":[{"key":"velmora.rushhour"}]}})";

TEST(ConfigCacheTest, OnlyASoundDocumentIsAppliedAndCachedAndABadCacheGivesWayToTheShippedCopy) {
    struct Case {
        const char* name;
        const char* cached;
        HttpResponse answer;
        const char* version;
        std::size_t products;
        const char* cacheAfter;
    };
    // The first row ends with an empty version and 11 products, and its broken cache stays in
    // place because no answer came to replace it. The second shows that an answer replaces the
    // cached document as a whole: without `game_config` the product count is 0, not the cached 1.
    // In the third, one wrong type discards the entire answer, so even its readable version "bad"
    // is not applied.
    const Case cases[] = {
        {"corrupt cache, offline", "{\"version\":", {.connectionError = "offline"}, "", 11, "{\"version\":"},
        {"no products in the answer",
         kCached,
         {.status = 200, .body = R"({"version":"new"})"},
         "new",
         0,
         R"({"version":"new"})"},
        {"a field of the wrong type",
         kCached,
         {.status = 200, .body = R"({"version":"bad","game_config":{"cmp":{"enabled":"yes"}}})"},
         "cached",
         1,
         kCached},
        {"not an object", kCached, {.status = 200, .body = "null"}, "cached", 1, kCached},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        Engine engine;
        Platform& platform = Platform::Get();
        platform.dataFolder = folder.path();
        platform.settings.orvelinGameId = "../../game";
        platform.applicationVersion = "1.0/2";
        platform.configService = std::make_shared<ConfigService>(c.answer);
        // The slashes of the game id and version appear as %2F: "../../game" becomes
        // "..%2F..%2Fgame" and "1.0/2" becomes "1.0%2F2". The name thus stays a single path
        // component inside the folder.
        const auto cache = folder / "GameConfig_..%2F..%2Fgame_1.0%2F2";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the routine looks for it.
        std::ofstream(cache) << c.cached;

        GameObject& host = Instantiate("Loader", [](GameObject& root) { root.AddComponent<Runner>(); });
        host.GetComponent<Runner>()->StartRoutine(OrvelinRemoteConfig::Get().RemoteConfigRoutine("", "device"));
        // One frame is enough, since the service calls back inside `Get`.
        engine.Step(0.1);

        const OrvelinRemoteJSONConfig& document = OrvelinRemoteConfig::Get().document();
        EXPECT_EQ(document.version, c.version) << c.name;
        EXPECT_EQ(document.game_config.iapProducts.size(), c.products) << c.name;
        EXPECT_EQ(Read(cache), c.cacheAfter) << c.name;
        // One entry means that the cache is the sole file: no temporary file beside it and no
        // second cache under another name.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << c.name;
    }
}

}  // namespace
}  // namespace velmora
