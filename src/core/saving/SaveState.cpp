/*
 * Keeps a record as a list of keys with text values: the Entry constructors format each type into
 * text and the getters parse it back. A missing key or a text that does not fit throws
 * std::runtime_error, so a caller that reads everything first changes nothing on a bad record.
 */
#include "core/saving/SaveState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velmora {
namespace {

[[noreturn]] void ThrowBadValue(std::string_view key, std::string_view text) {
    throw std::runtime_error(fmt::format("\"{}\" has the bad value \"{}\"", key, text));
}

template <class Number>
Number Parse(std::string_view key, std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" fails, and so does "1.5" read as an int. The finite
    // test refuses "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) ThrowBadValue(key, text);
    return value;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    // Only the first text is lowered, so the second must already be lower case.
    return std::ranges::equal(text, lowerCase, {}, [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

SaveState::Entry::Entry(std::string key, std::string text) : key(std::move(key)), text(std::move(text)) {}
// Without this overload a string literal would convert to bool and be stored as "True".
SaveState::Entry::Entry(std::string key, const char* text) : Entry(std::move(key), std::string(text)) {}
SaveState::Entry::Entry(std::string key, bool value) : Entry(std::move(key), value ? "True" : "False") {}
SaveState::Entry::Entry(std::string key, int value) : Entry(std::move(key), fmt::to_string(value)) {}
SaveState::Entry::Entry(std::string key, long value) : Entry(std::move(key), fmt::to_string(value)) {}
SaveState::Entry::Entry(std::string key, float value) : Entry(std::move(key), fmt::to_string(value)) {}

void SaveState::Put(Entry entry) {
    // A known key is replaced in its place, so each key occurs once.
    const auto known = std::ranges::find(entries_, entry.key, &Entry::key);
    if (known == entries_.end()) {
        entries_.push_back(std::move(entry));
    } else {
        *known = std::move(entry);
    }
}

const SaveState::Entry* SaveState::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? nullptr : &*found;
}

const std::string& SaveState::GetString(std::string_view key) const {
    if (const Entry* entry = Find(key)) return entry->text;
    throw std::runtime_error(fmt::format("\"{}\" is missing", key));
}

bool SaveState::GetBool(std::string_view key) const {
    const std::string& text = GetString(key);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    // Other spellings, such as "1", are refused.
    ThrowBadValue(key, text);
}

int SaveState::GetInt(std::string_view key) const {
    return Parse<int>(key, GetString(key));
}

long SaveState::GetLong(std::string_view key) const {
    return Parse<long>(key, GetString(key));
}

float SaveState::GetFloat(std::string_view key) const {
    return Parse<float>(key, GetString(key));
}

}  // namespace velmora
