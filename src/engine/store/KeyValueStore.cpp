/*
 * Keeps saved values in memory and writes the changed ones to a database file. Opening tries the
 * store, then the good copy, then an empty store, and loads the entries. Setting or deleting
 * changes the map and notes the key; a flush hands both to the file, where a noted key absent from
 * the map means a deletion. Keys stay noted until a write succeeds, and open transactions hold
 * flushes back.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "store.db";
constexpr const char* kGoodCopyName = "store.good.db";
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

/// Moves a store and its journals to a name that nothing else has had.
fs::path SetAside(const fs::path& store) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = store.string() + ".damaged-" + std::to_string(number);
    }
    // The journals go first: left behind, they would be replayed into the replacement.
    for (const char* suffix : kJournalSuffixes) {
        if (fs::exists(store.string() + suffix)) fs::rename(store.string() + suffix, aside + suffix);
    }
    if (fs::exists(store)) fs::rename(store, aside);
    return aside;
}

/// None when the store is missing, or was damaged and has been set aside.
std::unique_ptr<StoreFile> OpenIfSound(const fs::path& store) {
    try {
        if (!fs::exists(store)) {
            // Journals can outlive their store and must not meet its replacement.
            SetAside(store);
            return nullptr;
        }
        // SQLite would accept a file of no bytes as an empty database, so it is refused here.
        if (fs::file_size(store) == 0) throw DamagedStore("it is empty");
        return std::make_unique<StoreFile>(store);
    } catch (const DamagedStore& damage) {
        // The half-built StoreFile is already destroyed here, so its connection is closed before
        // the files are renamed.
        Log::Warning("The saved game is damaged ({}); it was set aside as {}", damage.what(), SetAside(store).string());
        return nullptr;
    }
}

std::unique_ptr<StoreFile> OpenOrRecover(const fs::path& store, const fs::path& goodCopy) {
    if (auto file = OpenIfSound(store)) return file;
    if (const auto copy = ReadFile(goodCopy)) {
        Log::Warning("Going back to the good copy of the saved game, made when it was last started");
        WriteFileAtomically(store, *copy);
        if (auto file = OpenIfSound(store)) return file;
    }
    StoreFile::Create(store);
    return std::make_unique<StoreFile>(store);
}

}  // namespace

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store) {
    ++store_.openTransactions_;
}

KeyValueStore::Transaction::~Transaction() {
    // With two nested, the inner one takes the count from 2 to 1 and its flush returns early.
    --store_.openTransactions_;
    store_.Flush();
}

void KeyValueStore::Open(const fs::path& folder) {
    try {
        file_ = OpenOrRecover(folder / kStoreName, folder / kGoodCopyName);
        entries_ = file_->ReadAll();
        changedKeys_.clear();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot open the saved game in " + folder.string() + ": " + error.what());
    }
    try {
        // Only a store that passed its checks and was read in full replaces the previous good
        // copy. A failure here is just logged.
        file_->CopyTo(folder / kGoodCopyName);
    } catch (const std::runtime_error& error) {
        Log::Error("No good copy of the saved game could be made: {}", error.what());
    }
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto entry = entries_.find(key);
    // Types are not converted: a key set as the int 3 gives GetFloat its fallback.
    return entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? static_cast<int>(*value) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    const auto [entry, added] = entries_.try_emplace(std::string(key));
    // A new entry starts as integer 0, so without the test of `added` a first value of 0 would
    // look unchanged and never be saved.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changedKeys_.insert(entry->first);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return;
    // Noted first, as erasing the entry destroys its key.
    changedKeys_.insert(entry->first);
    entries_.erase(entry);
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : entries_) changedKeys_.insert(key);
    entries_.clear();
}

bool KeyValueStore::Flush() {
    if (openTransactions_ > 0 || changedKeys_.empty()) return true;
    try {
        // Before a file is opened, changes count as flushed and live in memory only.
        if (file_) file_->Write(entries_, changedKeys_);
        changedKeys_.clear();
        failing_ = false;
    } catch (const std::runtime_error& error) {
        // Saves are frequent, so one line stands for a whole run of failures.
        if (!failing_) Log::Error("The game could not be saved: {}", error.what());
        failing_ = true;
    }
    return !failing_;
}

bool KeyValueStore::FlushToDisk() {
    // Flush answers true inside a transaction though nothing is written, so that case is refused
    // first.
    if (openTransactions_ > 0 || !Flush()) return false;
    try {
        // Runs even with no new changes, since earlier flushes may still await the disk.
        if (file_) file_->Sync();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The saved game could not be written through to the disk: {}", error.what());
        return false;
    }
}

KeyValueStore& Store() {
    return PerRun<KeyValueStore>();
}

}  // namespace velmora
