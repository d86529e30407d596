#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One component's saved values: texts by key, in the order they were set.
///
///     return {{"IsPurchare", m_IsUnlocked}, {"MoneyPaid", paid_}};
class SaveState {
public:
    /// A key with its value as the save format writes it.
    struct Entry {
        Entry(std::string key, std::string text);
        Entry(std::string key, const char* text);
        Entry(std::string key, bool value);
        Entry(std::string key, int value);
        Entry(std::string key, long value);
        Entry(std::string key, float value);

        bool operator==(const Entry&) const = default;

        std::string key;
        std::string text;
    };

    SaveState() = default;
    SaveState(std::initializer_list<Entry> entries) : entries_(entries) {}

    template <class Value>
    void Set(std::string key, Value value) {
        Put(Entry(std::move(key), std::move(value)));
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const std::vector<Entry>& entries() const { return entries_; }

    // Each throws for a key that is missing or a value that is not of the type.
    const std::string& GetString(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    int GetInt(std::string_view key) const;
    long GetLong(std::string_view key) const;
    float GetFloat(std::string_view key) const;

    // These answer `absent` for a missing key, and still throw for a bad value.
    bool GetBool(std::string_view key, bool absent) const { return Has(key) ? GetBool(key) : absent; }
    int GetInt(std::string_view key, int absent) const { return Has(key) ? GetInt(key) : absent; }
    long GetLong(std::string_view key, long absent) const { return Has(key) ? GetLong(key) : absent; }
    float GetFloat(std::string_view key, float absent) const { return Has(key) ? GetFloat(key) : absent; }

private:
    void Put(Entry entry);
    const Entry* Find(std::string_view key) const;

    std::vector<Entry> entries_;
};

}  // namespace velmora
