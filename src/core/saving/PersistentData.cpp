/*
 * Passes plain values to the key-value store and turns lists of typed fields into JSON text and
 * back. Every setter writes its value first and then records the key, which rewrites the stored
 * key list whenever that list grows. Reading throws on a misfit, and LoadJsonData turns that into
 * a log line and default values.
 */
#include "core/saving/PersistentData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace velmora::PersistentData {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kStoredKeys = "STORED_KEYS";

/// Never read back: each run starts empty and rewrites "STORED_KEYS" with the keys it writes.
struct KeyList {
    std::vector<std::string> storedKeys;
};

void RecordKey(std::string_view key) {
    std::vector<std::string>& keys = PerRun<KeyList>().storedKeys;
    // Keeps each key once, and also ends the recursion below.
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.emplace_back(key);
    // Lists the list's own key too. After a first key "a" the stored text is ["a","STORED_KEYS"];
    // for later keys this call returns at once.
    RecordKey(kStoredKeys);
    Store().SetString(kStoredKeys, Json(keys).dump());
}

bool SameValue(const detail::Field& field, const detail::Field& fallback) {
    // Compares the values, not the pointers. Both fields must hold the same type, or std::get
    // throws.
    return std::visit([&](auto* value) { return *value == *std::get<decltype(value)>(fallback.value); }, field.value);
}

// The second argument only picks the overload. Unsigned numbers are tested first, as a huge one
// would wrap in the signed read: 2147483648 is refused, and so is 3.0, which is no integer.
bool Fits(const Json& json, int /*kind*/) {
    if (json.is_number_unsigned()) return json.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

bool Fits(const Json& json, float /*kind*/) {
    return json.is_number() && std::isfinite(json.get<float>());
}

bool Fits(const Json& json, bool /*kind*/) {
    return json.is_boolean();
}

bool Fits(const Json& json, const std::string& /*kind*/) {
    return json.is_string();
}

/// The JSON reader would wrap an integer that int cannot hold; this refuses it.
template <class Value>
void ReadValue(const Json& json, std::string_view name, Value& value) {
    if (!Fits(json, value)) throw std::runtime_error(fmt::format("\"{}\" has the bad value {}", name, json.dump()));
    value = json.get<Value>();
}

}  // namespace

void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    RecordKey(key);
}

void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
    RecordKey(key);
}

void SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    RecordKey(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}

int GetInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}

bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

const std::vector<std::string>& GetStoredKeys() {
    return PerRun<KeyList>().storedKeys;
}

void ClearStoredKeys() {
    PerRun<KeyList>().storedKeys.clear();
    Store().DeleteKey(kStoredKeys);
}

namespace detail {

// Both lists must name the same members in the same order, since they are compared by index.
std::string Write(const std::vector<Field>& fields, const std::vector<Field>& defaults) {
    std::vector<const Field*> written;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!SameValue(fields[i], defaults[i])) written.push_back(&fields[i]);
    }
    // The ordered JSON type keeps insertion order, so this sort is what puts the names in order.
    std::ranges::sort(written, {}, &Field::name);
    Json object = Json::object();
    for (const Field* field : written) {
        std::visit([&](auto* value) { object[std::string(field->name)] = *value; }, field->value);
    }
    return object.dump();
}

void Read(std::string_view text, const std::vector<Field>& fields) {
    // Broken text gives a discarded value, which is no object, so it ends in the same throw as an
    // array would.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    for (const Field& field : fields) {
        const auto member = json.find(field.name);
        if (member == json.end() || member->is_null()) continue;
        // A throw here leaves earlier fields already changed; Deserialize fills a fresh object,
        // which is then dropped.
        std::visit([&](auto* value) { ReadValue(*member, field.name, *value); }, field.value);
    }
}

void Store(std::string_view key, std::string_view text) {
    // Qualified because detail::Store hides the function that returns the store.
    velmora::Store().SetString(key, text);
    RecordKey(key);
}

void LogUnreadable(std::string_view key, const std::exception& error) {
    Log::Error("The saved data '{}' cannot be read, so it keeps its defaults: {}", key, error.what());
}

}  // namespace detail
}  // namespace velmora::PersistentData
