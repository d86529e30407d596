/*
 * Turns the text of a configuration document into typed fields. Parse reads the outer object and
 * hands each section to the Read overload for its type, which goes down into nested sections by
 * the same means. Fields start with the defaults of their structs, and a key that is absent leaves
 * its default standing. The key names here are the document's format and must match what the
 * publisher sends.
 */
#include "services/publisher/OrvelinRemoteJSONConfig.h"

#include <nlohmann/json.hpp>

#include "services/publisher/JsonFields.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

void Read(const Json& json, AdConfig& ads) {
    ReadField(json, "skipAfterAppStart", ads.skipAfterAppStart);
    ReadField(json, "skipAfterAnyInterstitial", ads.skipAfterAnyInterstitial);
    ReadField(json, "skipAfterAnyRewarded", ads.skipAfterAnyRewarded);
    // The slots are an object nested within the ad section, so their keys are looked up there and
    // not beside the skip times.
    const Json& slots = ObjectAt(json, "adSlots");
    ReadField(slots, "bannerEnabled", ads.adSlots.bannerEnabled);
    ReadField(slots, "interEnabled", ads.adSlots.interEnabled);
    ReadField(slots, "rewardEnabled", ads.adSlots.rewardEnabled);
    ReadField(slots, "amazonVideoInterstitialEnabled", ads.adSlots.amazonVideoInterstitialEnabled);
}

void Read(const Json& json, CpaEvent& event) {
    ReadField(json, "type", event.type);
    ReadField(json, "value", event.value);
    ReadField(json, "eventKey", event.eventKey);
}

void Read(const Json& json, IapProduct& product) {
    ReadField(json, "key", product.key);
    ReadField(json, "type", product.type);
    ReadField(json, "storeKey", product.storeKey);
    ReadField(json, "adjustToken", product.adjustToken);
    ReadField(json, "price", product.price);
}

void Read(const Json& json, LocalizationData& entry) {
    ReadField(json, "code", entry.code);
    // The column name is the key in the document, and several languages may share one: "zh" stands
    // in three rows, so a single value fills Chinese, ChineseTraditional and ChineseSimplified.
    for (const LanguageColumn& column : kLanguageColumns) ReadField(json, column.name, entry.texts[column.language]);
}

void Read(const Json& json, RemoteGameConfig& config) {
    // The plain tunables are visited by name, so they need no line here; the sections below have
    // types of their own and are read one by one.
    config.ForEachField([&](const char* name, auto& field) { ReadField(json, name, field); });
    Read(ObjectAt(json, "adConfig"), config.adConfig);
    // Each element is first appended with its defaults and then filled in place, so an event
    // without a "value" keeps 0. The lists keep the document's order.
    for (const Json& event : ObjectsAt(json, "cpaEvents")) Read(event, config.cpaEvents.emplace_back());
    for (const Json& product : ObjectsAt(json, "iapProducts")) Read(product, config.iapProducts.emplace_back());
    ReadField(ObjectAt(json, "sessionTracking"), "minimalGapBetweenSessions",
              config.sessionTracking.minimalGapBetweenSessions);
    ReadField(ObjectAt(json, "anrWatchdog"), "enabled", config.anrWatchdog.enabled);
    ReadField(ObjectAt(json, "anrWatchdog"), "timeout", config.anrWatchdog.timeout);
    ReadField(ObjectAt(json, "cmp"), "enabled", config.cmp.enabled);
    ReadField(ObjectAt(json, "cmp"), "enabledForEmptyIdfa", config.cmp.enabledForEmptyIdfa);
}

}  // namespace

// Fills a local document and returns it only at the end, so an exception on the way leaves the
// caller with nothing half read. OrvelinRemoteConfig::Apply relies on this to keep its current
// document.
OrvelinRemoteJSONConfig OrvelinRemoteJSONConfig::Parse(const std::string& text) {
    const Json json = ParseJsonObject(text);
    OrvelinRemoteJSONConfig document;
    Read(ObjectAt(json, "game_config"), document.game_config);
    ReadField(json, "debug", document.debug);
    ReadField(json, "mediation_debugger", document.mediation_debugger);
    for (const Json& entry : ObjectsAt(json, "localization")) Read(entry, document.localization.emplace_back());
    ReadField(json, "version", document.version);
    return document;
}

}  // namespace velmora
