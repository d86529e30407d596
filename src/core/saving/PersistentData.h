#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Plain settings and markers, kept outside the saving entities. The keys written in this run are listed in the store
/// under "STORED_KEYS". Nothing here flushes.
namespace velmora::PersistentData {

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
bool HasKey(std::string_view key);
/// Leaves the key list as it is.
void DeleteKey(std::string_view key);

/// The keys written through this helper in this run, in the order of their first write.
const std::vector<std::string>& GetStoredKeys();
/// Forgets the list and deletes "STORED_KEYS"; the listed keys themselves stay.
void ClearStoredKeys();

namespace detail {

/// One member of a type stored as JSON.
struct Field {
    std::string_view name;
    std::variant<int*, float*, bool*, std::string*> value;
};

template <class T>
std::vector<Field> FieldsOf(T& object) {
    std::vector<Field> fields;
    object.ForEachField([&](std::string_view name, auto& value) { fields.push_back({name, &value}); });
    return fields;
}

std::string Write(const std::vector<Field>& fields, const std::vector<Field>& defaults);
/// Throws std::runtime_error for a text that is not a JSON object, or a member of the wrong type.
void Read(std::string_view text, const std::vector<Field>& fields);
void Store(std::string_view key, std::string_view text);
void LogUnreadable(std::string_view key, const std::exception& error);

}  // namespace detail

// Typed objects as compact JSON. A type lists its members with ForEachField(visit), as TessarkConfig does. Members
// equal to the type's defaults are left out and the others written in name order; when read, missing members keep
// their defaults.

template <class T>
std::string Serialize(T object) {
    T defaults{};
    return detail::Write(detail::FieldsOf(object), detail::FieldsOf(defaults));
}

/// Throws std::runtime_error for a text that does not read as a T.
template <class T>
T Deserialize(std::string_view text) {
    T object{};
    detail::Read(text, detail::FieldsOf(object));
    return object;
}

template <class T>
void SaveJsonData(const T& object, std::string_view key) {
    detail::Store(key, Serialize(object));
}

/// The stored object; the defaults when the key is missing or its text cannot be read, which is logged.
template <class T>
T LoadJsonData(std::string_view key) {
    if (!HasKey(key)) return T{};
    try {
        return Deserialize<T>(GetString(key));
    } catch (const std::runtime_error& error) {
        detail::LogUnreadable(key, error);
        return T{};
    }
}

}  // namespace velmora::PersistentData
