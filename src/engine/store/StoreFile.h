#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;

/// The file is not a sound store, as opposed to one that cannot be reached or written just now.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite database behind a `KeyValueStore`. Every failure is a `std::runtime_error`.
class StoreFile {
public:
    /// Puts an empty store at `path`, whole or not at all.
    static void Create(const std::filesystem::path& path);

    /// Opens and checks an existing store. Throws `DamagedStore`, having changed nothing, when the check fails.
    explicit StoreFile(const std::filesystem::path& path);

    StoredEntries ReadAll() const;

    /// One transaction: each of `keys` takes its value from `entries`, or is deleted if it has none there.
    void Write(const StoredEntries& entries, const std::set<std::string>& keys);

    /// Returns once everything written is on the disk itself.
    void Sync();

    void CopyTo(const std::filesystem::path& path) const;

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    StoreFile() = default;
    void Connect(const char* name);
    void CheckIntegrity() const;
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    void WriteEntry(const std::string& key, const StoredValue* value);
    int Checked(int result) const;

    std::unique_ptr<sqlite3, Release> database_;
    Statement put_;
    Statement erase_;
};

}  // namespace velmora
