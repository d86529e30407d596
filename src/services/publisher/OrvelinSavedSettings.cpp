/*
 * Loads and saves the install's settings as a JSON file. Both directions walk the same list of
 * fields, so a field added there is read and written alike, and one left out is never stored.
 * Neither direction lets a file or parsing error reach the caller.
 */
#include "services/publisher/OrvelinSavedSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/Files.h"
#include "services/publisher/JsonFields.h"

namespace velmora {
namespace {

/// In the order of the file.
void ForEachField(auto& settings, auto&& visit) {
    // These keys are the format of files already on devices: under a renamed key the old value
    // would no longer be found.
    visit("deviceId", settings.deviceId);
    visit("source", settings.source);
    visit("campaign", settings.campaign);
    visit("creative", settings.creative);
    visit("tracker", settings.tracker);
    visit("externalDeviceId", settings.externalDeviceId);
    visit("sourceAppId", settings.sourceAppId);
    visit("level", settings.level);
    visit("stage", settings.stage);
    visit("trackingPopupShown", settings.trackingPopupShown);
    visit("noads", settings.noads);
}

}  // namespace

OrvelinSavedSettings OrvelinSavedSettings::Load(const std::filesystem::path& path) {
    nlohmann::ordered_json json;
    try {
        if (!std::filesystem::exists(path)) return {};
        // An unreadable file gives no value, and value() then throws, so it ends in the same
        // handler as text that does not parse.
        json = ParseJsonObject(ReadFile(path).value());
    } catch (const std::exception&) {
        Log::Error("Orvelin save file was invalid!");
        return {};
    }
    // One bad value costs only itself: the device's identity and a bought no-ads stay with the others.
    OrvelinSavedSettings settings;
    // The try block sits inside the visitor, so the walk goes on after a failure: with a bad
    // "level", that field stays 0 and "noads" is still read.
    ForEachField(settings, [&](const char* key, auto& field) {
        try {
            ReadField(json, key, field);
        } catch (const std::exception& error) {
            Log::Error("Orvelin save file has a bad value: {}", error.what());
        }
    });
    return settings;
}

void OrvelinSavedSettings::Save(const std::filesystem::path& path) const {
    // The ordered type keeps keys as they were inserted; the default nlohmann type would sort
    // them.
    nlohmann::ordered_json json;
    ForEachField(*this, [&](const char* key, const auto& field) { json[key] = field; });
    try {
        WriteFileAtomically(path, ToJsonText(json));
    } catch (const std::exception& error) {
        Log::Error("Setting save exception: {}", error.what());
    }
}

}  // namespace velmora
