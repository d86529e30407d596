/*
 * Writes an entity's record to the key-value store as one JSON object per component, and reads it
 * back. Capture writes every value as text; restore rebuilds the record and hands it to the
 * entity, which matches it to its components. Damage is logged at the level where it is found, so
 * one bad component does not cost the others.
 */
#include "core/saving/SavingSystem.h"

#include <nlohmann/json.hpp>

#include "core/saving/SaveableEntity.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"

namespace velmora::SavingSystem {
namespace {

using Json = nlohmann::ordered_json;

SaveState ToState(const Json& values) {
    SaveState state;
    for (const auto& [key, value] : values.items()) {
        // Values that are not strings are taken as their JSON text, so both 2 and "2" become the
        // text 2.
        state.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return state;
}

}  // namespace

void CaptureState(const SaveableEntity& entity) {
    Json document = Json::object();
    for (const auto& [component, state] : entity.CaptureState()) {
        Json& values = document[component] = Json::object();
        for (const auto& [key, text] : state.entries()) values[key] = text;
    }
    Store().SetString(entity.GetUniqueIdentifier(), document.dump());
    Store().Flush();
}

void RestoreOneState(SaveableEntity& entity) {
    const std::string& key = entity.GetUniqueIdentifier();
    if (!Store().HasKey(key)) return;
    // With exceptions off, a parse error gives a discarded value, which the object check below
    // turns away.
    const Json document = Json::parse(Store().GetString(key), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return Log::Error("The saved record '{}' cannot be read", key);

    SaveableEntity::Record record;
    for (const auto& [component, values] : document.items()) {
        if (values.is_object()) {
            record.emplace_back(component, ToState(values));
        } else {
            Log::Error("{} of the saved record '{}' cannot be read", component, key);
        }
    }
    entity.RestoreState(record);
}

void RestoreState() {
    for (SaveableEntity* entity : FindObjects<SaveableEntity>()) RestoreOneState(*entity);
}

}  // namespace velmora::SavingSystem
