#include <map>

#include "NothingLost.h"
#include "core/loading/SceneLoader.h"
#include "core/wallet/SaveProgression.h"

namespace velmora::playtest {
namespace {

using testing::IsEmpty;

/// What a stored value is replaced by.
struct Damage {
    const char* name;
    const char* text;
};
constexpr Damage kDamages[] = {
    {"garbage", "}#\x01x{"},
    {"empty", ""},
    {"negative", "-1"},
    {"huge", "2147483647"},
};

/// One stored value to damage: a field of a record, or a plain entry.
struct Target {
    std::string key;
    std::string component;
    std::vector<std::string> fields;
};

/// Each field of each record in turn, and each plain entry; the short form damages all fields of one record of each
/// component class at once.
std::vector<Target> Targets(const Corpus& corpus, bool everyField) {
    std::vector<Target> targets;
    std::set<std::string> classesSeen;
    for (const auto& [key, entry] : corpus.entries) {
        const Json record = Json::parse(entry.text, nullptr, false);
        if (entry.number || !record.is_object() || record.empty()) {
            targets.push_back({key, "", {}});
            continue;
        }
        for (const auto& [component, fields] : record.items()) {
            if (!everyField && !classesSeen.insert(component).second) continue;
            std::vector<std::string> names;
            for (const auto& [field, value] : fields.items()) names.push_back(field);
            if (!everyField) targets.push_back({key, component, names});
            for (const std::string& field : everyField ? names : std::vector<std::string>{})
                targets.push_back({key, component, {field}});
        }
    }
    return targets;
}

void Apply(KeyValueStore& store, const Corpus& corpus, const Target& target, const Damage& damage) {
    const Entry& entry = corpus.entries.at(target.key);
    if (target.component.empty()) {
        const bool asNumber = entry.number && damage.text[0] != '\0' && damage.text[0] != '}';
        if (asNumber) return store.SetInt(target.key, std::stoi(damage.text));
        return store.SetString(target.key, damage.text);
    }
    Json record = Json::parse(entry.text);
    for (const std::string& field : target.fields) record[target.component][field] = damage.text;
    store.SetString(target.key, record.dump());
}

/// A record's text without what it mirrors of other records: the offline earnings keep each floor's level, the
/// emergency-call event the reward bag's value, and the progression's stars are those of the steps bought. A damaged
/// original rightly changes its mirror.
std::string OwnPart(const std::string& text) {
    Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return text;
    record.erase("OfflineManager");
    if (record.contains("EmergencyCallEventManager")) record["EmergencyCallEventManager"].erase("cash_bag_cost");
    if (record.contains("GameProgressionManager")) record["GameProgressionManager"].erase("StarCount");
    return record.dump();
}

/// Whether the wallet holds less of a currency: a damaged sum waiting to be collected may well add to it.
bool WalletShrank(const std::string& expected, const std::string& found) {
    const Json before = Json::parse(expected, nullptr, false);
    const Json after = Json::parse(found, nullptr, false);
    if (!before.is_object() || !after.is_object()) return expected != found;
    for (const auto& [currency, amount] : before["SaveProgression"].items()) {
        if (std::stol(after["SaveProgression"].value(currency, "0")) < std::stol(amount.get<std::string>()))
            return true;
    }
    return false;
}

/// The entries that differ between two stores, but for the damaged one.
std::vector<std::string> Changed(const Entries& expected, const Entries& found, const std::string& damaged) {
    std::vector<std::string> changed;
    for (const auto& [key, entry] : expected) {
        const auto other = found.find(key);
        if (key == damaged) continue;
        if (other == found.end()) {
            changed.push_back(key + " is gone");
        } else if (key == SaveProgression::kSaveIdentifier ? WalletShrank(entry.text, other->second.text)
                                                           : OwnPart(other->second.text) != OwnPart(entry.text)) {
            changed.push_back(fmt::format("{}: {} became {}", key, entry.text, other->second.text));
        }
    }
    return changed;
}

/// The restart each damage is tried with: the floor opens, restores and replays its steps, and time passes.
constexpr const char* kRestart = "wait 3\nreport\n";

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, EachStoredValueDamagedInTurnLeavesAGameThatOpensAndTheOtherRecordsIntact) {
    const Corpus& corpus = PlayedGame();
    const Damage& damage = GetParam();
    // Undamaged restarts on each floor: what the other records are to hold afterwards.
    std::map<int, Entries> undamaged;
    for (int floor = 1; floor <= 4; ++floor) {
        const TempFolder copy;
        CopyFolder(corpus.folder, copy);
        EditSave(copy, [&](KeyValueStore& store) {
            store.SetString(SceneLoader::LAST_SCENE_KEY, fmt::format("{}_Floor", floor));
        });
        PlayOn(copy, kRestart);
        undamaged[floor] = ReadEntries(copy);
    }
    for (const Target& target : Targets(corpus, LongForm())) {
        SCOPED_TRACE(fmt::format("{} {} {}", target.key, target.component, fmt::join(target.fields, ",")));
        const auto owner = corpus.floorOf.find(target.key);
        const int floor = owner == corpus.floorOf.end() ? 4 : owner->second;
        const TempFolder copy;
        CopyFolder(corpus.folder, copy);
        EditSave(copy, [&](KeyValueStore& store) {
            store.SetString(SceneLoader::LAST_SCENE_KEY, fmt::format("{}_Floor", floor));
            Apply(store, corpus, target, damage);
        });
        std::string failed;
        PlayOn(copy, kRestart, kClock, AllOffers(), &failed);
        EXPECT_EQ(failed, "");
        if (target.key != SceneLoader::LAST_SCENE_KEY) {
            EXPECT_THAT(Changed(undamaged[floor], ReadEntries(copy), target.key), IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedSave, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::playtest
