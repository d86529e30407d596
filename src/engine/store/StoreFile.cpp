/*
 * Keeps the entries in one table of a SQLite database. Opening connects, checks the file, switches
 * on write-ahead logging and prepares the two statements that writes reuse. A shared check turns
 * failed results into exceptions and tells damage from other trouble, which decides whether the
 * store is set aside. An empty store is built in memory and put in place as a finished image.
 */
#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include "engine/store/Files.h"

namespace velmora {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count is asked for after the text, as fetching the text may convert the value. It
    // keeps any zero bytes inside.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

StoredValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        // Blobs and NULL are read as text too, NULL as an empty string.
        default:
            return ColumnText(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the string must stay in place until the statement has run.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void StoreFile::Release::operator()(sqlite3* database) const {
    // Closing fails while statements remain; `database_` is declared before them and so is
    // released last.
    sqlite3_close(database);
}

void StoreFile::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void StoreFile::Create(const std::filesystem::path& path) {
    StoreFile empty;
    empty.Connect(":memory:");
    // The value column has no type, so integers, floats and text come back as the kind they were
    // stored as.
    empty.Execute("CREATE TABLE entries(key TEXT PRIMARY KEY, value)");
    empty.CopyTo(path);
}

StoreFile::StoreFile(const std::filesystem::path& path) {
    Connect(path.c_str());
    // Closing would otherwise fold the write-ahead log into a file that may turn out to be damaged.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // If this throws, the setting above still holds and closing leaves the log as it was.
    CheckIntegrity();
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // A commit then costs no wait for the disk; a power cut can lose the last ones but cannot tear one.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    put_ = Prepare("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
    erase_ = Prepare("DELETE FROM entries WHERE key = ?");
}

StoredEntries StoreFile::ReadAll() const {
    StoredEntries entries;
    const Statement rows = Prepare("SELECT key, value FROM entries");
    while (Checked(sqlite3_step(rows.get())) == SQLITE_ROW) {
        entries.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    }
    return entries;
}

void StoreFile::Write(const StoredEntries& entries, const std::set<std::string>& keys) {
    // Takes the write lock at once. It stands outside the try because a failure here leaves
    // nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            WriteEntry(key, entry == entries.end() ? nullptr : &entry->second);
        }
        Execute("COMMIT");
    } catch (...) {
        // Not through Execute, whose own exception would replace the one being passed on.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::Sync() {
    Checked(sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

void StoreFile::CopyTo(const std::filesystem::path& path) const {
    sqlite3_int64 size = 0;
    // The image is read through the connection, so it includes commits still in the log.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(database_.get(), "main", &size, 0), sqlite3_free);
    if (!image) throw std::runtime_error("cannot copy the store");
    WriteFileAtomically(path, {reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size)});
}

void StoreFile::Connect(const char* name) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name, &database, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand over a connection even on failure. Holding it first lets Checked read its
    // message and gets it closed.
    database_.reset(database);
    Checked(result);
}

void StoreFile::CheckIntegrity() const {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Checked(sqlite3_step(check.get()));
    if (const std::string verdict = ColumnText(check.get(), 0); verdict != "ok") throw DamagedStore(verdict);

    const Statement columns =
        Prepare("SELECT count(*) FROM pragma_table_info('entries') WHERE name IN ('key', 'value')");
    Checked(sqlite3_step(columns.get()));
    // A sound database whose table lacks the value column counts 1 and is refused.
    if (sqlite3_column_int(columns.get(), 0) != 2) throw DamagedStore("it has no table of entries");
}

StoreFile::Statement StoreFile::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Checked(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void StoreFile::Execute(const char* sql) const {
    Checked(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void StoreFile::WriteEntry(const std::string& key, const StoredValue* value) {
    sqlite3_stmt* statement = value ? put_.get() : erase_.get();
    Checked(Bind(statement, 1, key));
    if (value) Checked(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, *value));
    // The reset returns the error of this step, so one check below covers it, and the statement is
    // ready again even after a failure.
    sqlite3_step(statement);
    Checked(sqlite3_reset(statement));
}

int StoreFile::Checked(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* message = sqlite3_errmsg(database_.get());
    // Our statements are fixed, so a plain SQL error can only come from a mangled header or schema.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedStore(message);
    // A full disk or a lock held elsewhere ends here, and the file is not set aside for it.
    throw std::runtime_error(message);
}

}  // namespace velmora
