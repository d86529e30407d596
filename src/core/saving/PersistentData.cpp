#include "core/saving/PersistentData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace velmora::PersistentData {
namespace {

constexpr std::string_view kStoredKeys = "STORED_KEYS";

struct KeyList {
    std::vector<std::string> storedKeys;
};

void RecordKey(std::string_view key) {
    std::vector<std::string>& keys = PerRun<KeyList>().storedKeys;
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.emplace_back(key);
    RecordKey(kStoredKeys);
    Store().SetString(kStoredKeys, nlohmann::json(keys).dump());
}

}  // namespace

void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
    RecordKey(key);
}

int GetInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}

bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}

}  // namespace velmora::PersistentData
