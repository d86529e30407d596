#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "Runs.h"
#include "core/GameManager.h"
#include "core/progression/GameProgressionManager.h"
#include "core/progression/UnlockableItem.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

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

}  // namespace velmora::playtest
