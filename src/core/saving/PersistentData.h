#pragma once

#include <string_view>

/// Plain settings and markers, kept outside the saving entities. The keys written in this run are listed in the store
/// under "STORED_KEYS". Nothing here flushes.
namespace velmora::PersistentData {

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int fallback = 0);
bool HasKey(std::string_view key);

}  // namespace velmora::PersistentData
