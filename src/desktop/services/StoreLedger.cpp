/*
 * Keeps a list of purchases in memory and the same list in a JSON file. The constructor loads the
 * file; Add and Confirm each change a copy of the entries and hand it to Replace, which writes the
 * whole file anew.
 */
#include "desktop/services/StoreLedger.h"

#include <nlohmann/json.hpp>

#include "engine/store/Files.h"
#include "services/publisher/JsonFields.h"

namespace velmora::desktop {

StoreLedger::StoreLedger(std::filesystem::path path) : path_(std::move(path)) {
    // A missing file is an empty ledger. One that is there but cannot be read reaches the parser
    // as empty text, which is not valid JSON.
    if (!std::filesystem::exists(path_)) return;
    const auto ledger = ParseJsonObject(ReadFile(path_).value_or(""));
    for (const auto& purchase : ObjectsAt(ledger, "purchases")) {
        Entry& entry = entries_.emplace_back();
        ReadField(purchase, "transaction", entry.transactionId);
        ReadField(purchase, "product", entry.productId);
        ReadField(purchase, "pending", entry.pending);
    }
}

void StoreLedger::Add(Entry entry) {
    std::vector<Entry> entries = entries_;
    entries.push_back(std::move(entry));
    Replace(std::move(entries));
}

void StoreLedger::Confirm(const std::string& transactionId) {
    std::vector<Entry> entries = entries_;
    for (Entry& entry : entries) {
        // Any entry with this id is confirmed. An unknown id changes no entry, though the file is
        // still rewritten.
        if (entry.transactionId == transactionId) entry.pending = false;
    }
    Replace(std::move(entries));
}

void StoreLedger::Replace(std::vector<Entry> entries) {
    auto purchases = nlohmann::ordered_json::array();
    for (const Entry& entry : entries) {
        purchases.push_back(
            {{"transaction", entry.transactionId}, {"product", entry.productId}, {"pending", entry.pending}});
    }
    // The write comes first: if it throws, `entries_` still holds the old list.
    WriteFileAtomically(path_, ToJsonText({{"purchases", purchases}}));
    entries_ = std::move(entries);
}

}  // namespace velmora::desktop
