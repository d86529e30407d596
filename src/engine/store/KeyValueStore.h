#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/StoreFile.h"

namespace velmora {

/// The device's saved values. Reads and writes touch memory only; `Flush` makes the writes last, all or none.
class KeyValueStore {
public:
    /// While one lives, flushes are put off; they happen as one when the outermost ends. For records that must
    /// never be found one without the other.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        KeyValueStore& store_;
    };

    /// Loads the store of a data folder and keeps a good copy of it. A damaged store is set aside and the last good
    /// copy used. Throws `std::runtime_error` when the folder cannot be used. Until then the store is memory only.
    void Open(const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const { return entries_.contains(key); }

    /// Each answers `fallback` for a key that is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change as one transaction. A failure, such as a full disk, is logged and answered with false;
    /// the changes then go with the next flush. Inside a `Transaction` nothing is written yet.
    bool Flush();
    /// As `Flush`, and waits for the disk, so that not even a power cut loses the changes. Slow.
    bool FlushToDisk();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, StoredValue value);

    StoredEntries entries_;
    std::set<std::string> changedKeys_;
    std::unique_ptr<StoreFile> file_;
    int openTransactions_ = 0;
    bool failing_ = false;
};

/// The running game's store.
KeyValueStore& Store();

}  // namespace velmora
