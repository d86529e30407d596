#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "desktop/services/LocalServices.h"
#include "engine/Gameplay.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "services/Tessark.h"
#include "services/platform/Platform.h"

namespace velmora {

/// One run of the kit on the local stand-ins, in a data folder that a later run may share. Ending it without
/// `Quit()` leaves what a killed process would.
class KitRun {
public:
    static constexpr std::int64_t kClock = 1'700'000'000;

    /// `adjust` may change the platform before the kit starts.
    explicit KitRun(const std::filesystem::path& folder, const std::function<void(Platform&)>& adjust = {}) {
        Store().Open(folder);
        desktop::InstallLocalServices({.dataFolder = folder, .clock = kClock});
        if (adjust) adjust(Platform::Get());
        Instantiate("Kit", [](GameObject& root) { root.AddComponent<Tessark>(); });
    }

    /// Steps frames of `frameSeconds` until `done`, for at most `budgetSeconds` of the game's real time and ten
    /// seconds of the machine's. Each frame lasts a few milliseconds, so that a server on this machine can answer
    /// within a request's limit of game time. Answers whether `done` came.
    bool StepUntil(const std::function<bool()>& done, double budgetSeconds = 30, double frameSeconds = 0.05) {
        using Clock = std::chrono::steady_clock;
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        for (double passed = 0; !done(); passed += frameSeconds) {
            if (passed > budgetSeconds || Clock::now() > giveUp) return false;
            const auto start = Clock::now();
            engine.Step(frameSeconds);
            longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    void Pass(double seconds, double frameSeconds = 0.1) {
        for (double passed = 0; passed + Time::kTolerance < seconds; passed += frameSeconds) engine.Step(frameSeconds);
    }

    void Quit() {
        engine.Quit();
        Store().Flush();
    }

    Engine engine;
    /// The machine's seconds that the longest frame of `StepUntil` took.
    double longestFrame = 0;
};

/// The lines of the local stand-ins' journal that went to one service, as JSON objects.
inline std::vector<nlohmann::ordered_json> Journal(const std::filesystem::path& folder, const std::string& service) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream file(folder / "events.log");
    for (std::string line; std::getline(file, line);) {
        auto entry = nlohmann::ordered_json::parse(line);
        if (entry["to"] == service) lines.push_back(std::move(entry));
    }
    return lines;
}

}  // namespace velmora
