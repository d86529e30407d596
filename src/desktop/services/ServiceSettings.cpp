/*
 * Fills the settings from a file and then from the environment, through one table of keys.
 * ForEachSetting pairs each key with the field it fills, and both readers walk it, so a key added
 * there is read from both sources.
 */
#include "desktop/services/ServiceSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/Files.h"
#include "services/AsciiCase.h"
#include "services/publisher/JsonFields.h"

namespace velmora::desktop {
namespace {

constexpr const char* kFileName = "services.json";

// `visit` gets a reference to the field, so it can write the setting in place.
void ForEachSetting(TessarkPlatformSettings& settings, const auto& visit) {
    visit("game_id", settings.orvelinGameId);
    visit("app_token", settings.appToken);
    visit("config_host", settings.configHost);
    visit("time_host", settings.timeHost);
    visit("attribution_token", settings.adjustAppToken);
    visit("mediation_key", settings.applovin.sdkKey);
    visit("ad_unit_banner", settings.applovin.adUnitBanner);
    visit("ad_unit_interstitial", settings.applovin.adUnitInterstitial);
    visit("ad_unit_rewarded", settings.applovin.adUnitRewarded);
    visit("bidding_key", settings.amazon.sdkKey);
    visit("bid_slot_banner", settings.amazon.bannerMobile);
    visit("bid_slot_banner_tablet", settings.amazon.bannerTablet);
    visit("bid_slot_interstitial", settings.amazon.interstitialStatic);
    visit("bid_slot_interstitial_video", settings.amazon.interstitialVideo);
    visit("bid_slot_rewarded", settings.amazon.rewarded);
}

TessarkPlatformSettings FromFile(const std::filesystem::path& path) {
    try {
        // When ReadFile yields nothing, an empty object takes its place, so that case is not
        // logged as a failure.
        const auto json = ParseJsonObject(ReadFile(path).value_or("{}"));
        TessarkPlatformSettings settings;
        ForEachSetting(settings, [&](const char* key, std::string& value) { ReadField(json, key, value); });
        return settings;
    } catch (const std::exception& failure) {
        Log::Error("{} is ignored: {}", path.string(), failure.what());
        // Fresh settings, not the half-filled ones: a failure at a late field drops the earlier
        // ones too.
        return {};
    }
}

}  // namespace

TessarkPlatformSettings LoadServiceSettings(const std::filesystem::path& dataFolder) {
    TessarkPlatformSettings settings = FromFile(dataFolder / kFileName);
    ForEachSetting(settings, [](const char* key, std::string& value) {
        // "app_token" is looked up as VELMORA_APP_TOKEN. An unset variable gives null and leaves
        // the value alone, while one set to an empty text replaces it.
        if (const char* given = std::getenv(("VELMORA_" + AsciiUpper(key)).c_str())) value = given;
    });
    return settings;
}

}  // namespace velmora::desktop
