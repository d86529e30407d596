#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "services/publisher/DefaultGameConfig.h"
#include "support/TempFolder.h"

namespace velmora::playtest {

using Json = nlohmann::json;

inline constexpr std::int64_t kClock = 1'700'000'000;
inline constexpr std::int64_t kTwoDays = 172'800;
/// The default configuration with these tunables changed.
inline std::string ConfigWith(const Json& tunables) {
    Json document = Json::parse(kDefaultGameConfig);
    for (const auto& [name, value] : tunables.items()) document["game_config"][name] = value;
    return document.dump();
}

/// The default configuration, with every pack's button shown at once, without its window.
inline std::string AllOffers() {
    return ConfigWith({{"ActivateAllOffers", 1}});
}

/// One run of the game on the folder: the script's reports. A command that fails ends the run: `failed`, when given,
/// hears why, and otherwise the test fails.
inline std::vector<Json> PlayOn(const TempFolder& folder, const std::string& script, std::int64_t clock = kClock,
                                std::optional<std::string> config = AllOffers(), std::string* failed = nullptr,
                                const std::function<void()>& inspect = {}) {
    std::istringstream text(script);
    std::ostringstream out;
    GameOptions game{.dataFolder = folder.path(), .seed = 1, .clock = clock};
    game.remoteConfig = std::move(config);
    Driver driver({.game = game}, out);
    Ending ending = Ending::Killed;
    try {
        ending = driver.Play(ParseScript(text));
    } catch (const CommandFailed& failure) {
        if (!failed) ADD_FAILURE() << failure.what();
        if (failed) *failed = failure.what();
    }
    if (inspect) inspect();
    if (ending == Ending::Played) driver.Quit();
    std::vector<Json> reports;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) reports.push_back(Json::parse(line));
    return reports;
}

/// Changes the saved game between two runs, as a run that did `change` would have left it.
inline void EditSave(const TempFolder& folder, const std::function<void(KeyValueStore&)>& change) {
    KeyValueStore store;
    store.Open(folder.path());
    change(store);
    store.Flush();
}

/// The publisher's time service on this machine, pointed at while it lives. It fails the first answers of each run
/// and then tells `time`, so that the game starts without knowing the time.
class LateClock {
public:
    explicit LateClock(std::int64_t time) : time_(time) {
        server_.Get("/info", [this](const httplib::Request&, httplib::Response& response) {
            if (failuresLeft_-- > 0) {
                response.status = 503;
                return;
            }
            response.set_content(R"({"ts_int":)" + std::to_string(time_.load()) + "}", "application/json");
        });
        const int port = server_.bind_to_any_port("127.0.0.1");
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::setenv("VELMORA_TIME_HOST", ("http://127.0.0.1:" + std::to_string(port)).c_str(), 1);
    }
    ~LateClock() {
        ::unsetenv("VELMORA_TIME_HOST");
        server_.stop();
        serving_.join();
    }
    LateClock(const LateClock&) = delete;
    LateClock& operator=(const LateClock&) = delete;

    /// The next run starts at `time`, and the clock answers after `failures` refusals, some seconds into it.
    void NextRun(std::int64_t time, int failures = 4) {
        time_ = time;
        failuresLeft_ = failures;
    }

private:
    httplib::Server server_;
    std::thread serving_;
    std::atomic<std::int64_t> time_;
    std::atomic<int> failuresLeft_ = 0;
};

}  // namespace velmora::playtest
