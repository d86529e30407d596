#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Runs.h"
#include "core/GameManager.h"
#include "core/loading/SceneLoader.h"
#include "core/progression/GameProgressionManager.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/saving/SavingSystem.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/store/StoreFile.h"

// What the checks that nothing is lost share: prepared saves, what a save keeps, and what went wrong in a run.
namespace velmora::playtest {

/// The long forms run only when asked for, as VELMORA_LONG_CHECKS=1.
inline bool LongForm() {
    const char* asked = std::getenv("VELMORA_LONG_CHECKS");
    return asked && std::string(asked) == "1";
}

inline void CopyFolder(const TempFolder& from, const TempFolder& to) {
    namespace fs = std::filesystem;
    fs::copy(from.path(), to.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// A game that has just arrived on the floor: the first past the taxi, the others finished below and ridden up to.
inline void PrepareFloor(const TempFolder& folder, int floor) {
    PlayOn(folder, "wait 1\n");
    if (floor > 1) PlayOn(folder, fmt::format("jump {} end\nride {}\n", floor - 1, floor));
}

/// What a restart must find again: the steps bought on each floor, and the goods of the products bought.
struct Kept {
    std::map<std::string, std::set<int>> steps;
    bool noAds = false;

    /// Adds what the running game holds now.
    void Look() {
        const GameProgressionManager* progression = FindObject<GameProgressionManager>();
        if (!progression) return;
        std::set<int>& bought = steps[Scenes::activeName()];
        for (const ProgressionLevels& level : progression->m_ProgressionLevels) {
            for (const ProgressLabel& step : level.m_ProgressionLabel) {
                if (step.m_UnlockPurchareArea && step.m_UnlockPurchareArea->bought()) bought.insert(step.progressId);
            }
        }
        if (const GameManager* game = FindObject<GameManager>()) noAds = noAds || game->m_IsAdShowDisable;
    }
};

/// The error lines of the folder's log, but for purchases the player cancelled in the store.
inline std::vector<std::string> LoggedErrors(const TempFolder& folder) {
    std::vector<std::string> errors;
    std::ifstream log(folder / "velmora.log");
    for (std::string line; std::getline(log, line);) {
        if (line.find("] [error] ") != std::string::npos && line.find("purchase failed") == std::string::npos)
            errors.push_back(line);
    }
    return errors;
}

/// A store's entries as texts; numbers are kept apart, since they are damaged as numbers.
struct Entry {
    std::string text;
    bool number = false;
};
using Entries = std::map<std::string, Entry>;

/// Every entry of a data folder's store, and the plain ones the game may read that are not there yet.
inline Entries ReadEntries(const TempFolder& folder) {
    Entries entries;
    for (const char* plain : {SceneLoader::LAST_SCENE_KEY, "QUALITY_SETTINGS", "STORED_KEYS"})
        entries[plain] = {"0", true};
    for (const auto& [key, value] : StoreFile(folder / "store.db").ReadAll()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            entries[key] = {*text};
        } else {
            entries[key] = {std::visit([](const auto& number) { return fmt::to_string(number); }, value), true};
        }
    }
    return entries;
}

/// Every entry of a played game, and on which floor the owner of each record lives.
struct Corpus {
    TempFolder folder;
    std::map<std::string, int> floorOf;
    Entries entries;
};

/// A game played on every floor, with a record for every saving object of every floor: the ones that play has not
/// written yet are written as their objects stand.
inline const Corpus& PlayedGame() {
    static const std::unique_ptr<Corpus> corpus = [] {
        auto made = std::make_unique<Corpus>();
        const std::string config = ConfigWith({{"ActivateAllOffers", 1}, {"ActivateTaskManager", 1}});
        PlayOn(made->folder, "wait 1\n", kClock, config);
        PlayOn(made->folder,
               "autoplay minutes 6\nrandom 30\njump 1 end\nwait 5\nride 2\nautoplay minutes 2\njump 2 end\nride 3\n"
               "autoplay minutes 2\njump 3 end\nride 4\nautoplay minutes 2\n",
               kClock, config);
        for (int floor = 4; floor >= 1; --floor) {
            PlayOn(made->folder, fmt::format("jump {}\n", floor), kClock, config, nullptr, [&] {
                for (const SaveableEntity* entity : FindAllObjects<SaveableEntity>()) {
                    const std::string& key = entity->GetUniqueIdentifier();
                    if (!Store().HasKey(key)) SavingSystem::CaptureState(*entity);
                    made->floorOf[key] = floor;
                }
            });
        }
        made->entries = ReadEntries(made->folder);
        return made;
    }();
    return *corpus;
}

}  // namespace velmora::playtest
