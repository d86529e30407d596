#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velmora {

/// Parses a text that must be one JSON object. Throws `std::runtime_error`, whose message never quotes the text:
/// it may be a server's answer, and those stay out of the log.
nlohmann::ordered_json ParseJsonObject(const std::string& text);

/// Each leaves `field` as it is when the key is missing or null, and throws when the value is of another type.
void ReadField(const nlohmann::ordered_json& object, const char* key, bool& field);
void ReadField(const nlohmann::ordered_json& object, const char* key, int& field);
void ReadField(const nlohmann::ordered_json& object, const char* key, float& field);
void ReadField(const nlohmann::ordered_json& object, const char* key, std::string& field);

/// The object, or array of objects, under a key; an empty one when the key is missing or null.
const nlohmann::ordered_json& ObjectAt(const nlohmann::ordered_json& object, const char* key);
const nlohmann::ordered_json& ObjectsAt(const nlohmann::ordered_json& object, const char* key);

/// Compact text. Bytes that are not UTF-8 are replaced, not refused.
std::string ToJsonText(const nlohmann::ordered_json& value);

}  // namespace velmora
