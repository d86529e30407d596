#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::desktop {

/// The test store's own record of what was paid for. Like a real store's, it is apart from the saved game.
class StoreLedger {
public:
    struct Entry {
        std::string transactionId;
        std::string productId;
        bool pending = true;
    };

    /// Throws `std::runtime_error` when the file is there and invalid.
    explicit StoreLedger(std::filesystem::path path);

    const std::vector<Entry>& entries() const { return entries_; }

    /// Both throw, and change nothing, when the file cannot be written.
    void Add(Entry entry);
    void Confirm(const std::string& transactionId);

private:
    void Replace(std::vector<Entry> entries);

    std::filesystem::path path_;
    std::vector<Entry> entries_;
};

}  // namespace velmora::desktop
