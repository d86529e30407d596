/*
 * Reads typed values out of JSON documents. The field and object readers all go through Find,
 * which treats a missing key and a null alike and throws on a value that does not fit, so they
 * convert only what has been checked.
 */
#include "services/publisher/JsonFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

// The error names the key and the JSON type but not the value. The pointer returned leads into
// `object` and lasts no longer than it does.
const Json* Find(const Json& object, const char* key, bool (*fits)(const Json&)) {
    const auto value = object.find(key);
    if (value == object.end() || value->is_null()) return nullptr;
    if (!fits(*value)) throw std::runtime_error(fmt::format("\"{}\" cannot be this {}", key, value->type_name()));
    return &*value;
}

// Accepts 3.0 as well as 3, but refuses 3.5. The range check refuses 3000000000, which would not
// fit the int it is read into.
bool IsWholeNumber(const Json& value) {
    if (!value.is_number()) return false;
    const auto number = value.get<double>();
    return number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}

bool IsObject(const Json& value) {
    return value.is_object();
}

}  // namespace

Json ParseJsonObject(const std::string& text) {
    // With exceptions off, a failed parse gives a discarded value, which is not an object either,
    // so one test catches both failures.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) throw std::runtime_error(value.is_discarded() ? "not valid JSON" : "not a JSON object");
    return value;
}

void ReadField(const Json& object, const char* key, bool& field) {
    if (const Json* value = Find(object, key, [](const Json& v) { return v.is_boolean(); })) value->get_to(field);
}

void ReadField(const Json& object, const char* key, int& field) {
    if (const Json* value = Find(object, key, IsWholeNumber)) value->get_to(field);
}

void ReadField(const Json& object, const char* key, float& field) {
    if (const Json* value = Find(object, key, [](const Json& v) { return v.is_number(); })) value->get_to(field);
}

void ReadField(const Json& object, const char* key, std::string& field) {
    if (const Json* value = Find(object, key, [](const Json& v) { return v.is_string(); })) value->get_to(field);
}

const Json& ObjectAt(const Json& object, const char* key) {
    // Static because the caller gets a reference, which must outlive this call.
    static const Json kEmpty = Json::object();
    const Json* value = Find(object, key, IsObject);
    return value ? *value : kEmpty;
}

const Json& ObjectsAt(const Json& object, const char* key) {
    static const Json kEmpty = Json::array();
    // One element that is not an object makes the whole array throw; an empty array passes.
    const Json* value =
        Find(object, key, [](const Json& v) { return v.is_array() && std::all_of(v.begin(), v.end(), IsObject); });
    return value ? *value : kEmpty;
}

std::string ToJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velmora
