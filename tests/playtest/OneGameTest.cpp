#include <fmt/format.h>
#include <gmock/gmock.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/GameManager.h"
#include "core/level/PlayerLevelManager.h"
#include "core/money/ClientPayMoney.h"
#include "engine/core/World.h"
#include "liveops/offline/OfflineManager.h"
#include "playtest/Runs.h"
#include "staff/AiWorker.h"

namespace velmora::playtest {
namespace {

/// What carries from floor to floor, and what a floor keeps of its own, as the game holds it now.
struct Held {
    int cash = 0;
    int playerLevel = 0;
    bool soundOn = true;
    bool noAds = false;
    int staff = 0;

    static Held Now(const Json& report) {
        Held held;
        held.cash = report["cash"];
        if (const PlayerLevelManager* level = FindObject<PlayerLevelManager>()) held.playerLevel = level->m_Level;
        held.soundOn = GameManager::settings().m_IsSoundOn;
        if (const GameManager* game = FindObject<GameManager>()) held.noAds = game->m_IsAdShowDisable;
        held.staff = static_cast<int>(FindObjects<AiWorker>().size());
        return held;
    }
};

/// One game on one folder, its script given in pieces so that the game can be looked at between them.
class Session {
public:
    explicit Session(const TempFolder& folder)
        : driver_({.game = {.dataFolder = folder.path(), .seed = 1, .clock = kClock, .remoteConfig = AllOffers()}},
                  out_) {}
    ~Session() { driver_.Quit(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// The reports that the piece printed.
    std::vector<Json> Play(const std::string& script) {
        std::istringstream text(script);
        try {
            driver_.Play(ParseScript(text));
        } catch (const CommandFailed& failure) {
            ADD_FAILURE() << failure.what();
        }
        std::vector<Json> reports;
        std::istringstream lines(out_.str());
        out_.str("");
        for (std::string line; std::getline(lines, line);) reports.push_back(Json::parse(line));
        return reports;
    }

private:
    std::ostringstream out_;
    Driver driver_;
};

int PilesHold() {
    int total = 0;
    for (const ClientPayMoney* pile : FindObjects<ClientPayMoney>()) total += pile->value();
    return total;
}

// From an empty folder the player buys the no-ads pack, turns the sound off, and finishes the four floors in turn,
// riding the elevator up; then rides back down. What the player owns goes along, and each floor is found as it was
// left, with what it earned meanwhile lying in its piles.
TEST(OneGame, FinishesEveryFloorInTurnAndFindsEachAsItWasLeftWithItsOfflineCash) {
    const TempFolder folder;
    Session game(folder);
    // The settings' first switch is the sound's.
    game.Play(
        "autoplay steps 3\ntap NoAdsButton\nwait 1\ntap $7.99\nwait 1\ntap Buy\nwait 2\n"
        "tap OptionsButton\nwait 1\ntap Switch\nwait 1\n");
    std::vector<Held> left;
    Held before;
    for (int floor = 1; floor <= 4; ++floor) {
        SCOPED_TRACE(fmt::format("floor {}", floor));
        const std::string ride = floor > 1 ? fmt::format("ride {}\n", floor) : "";
        const std::vector<Json> reports = game.Play(ride + "report\nautoplay floor\nreport\n");
        ASSERT_EQ(reports.size(), 2u);
        const Json& arrival = reports.front();
        const Json& end = reports.back();
        const Held arrived = Held::Now(end);
        EXPECT_EQ(end["scene"], fmt::format("{}_Floor", floor));
        EXPECT_EQ(end["errors"], 0);
        EXPECT_EQ(end["steps_done"], end["steps_total"]);
        EXPECT_FALSE(arrived.soundOn);
        EXPECT_TRUE(arrived.noAds);
        if (floor > 1) {
            // Bills picked up on the way to the elevator may add to the wallet, never take from it.
            EXPECT_GE(arrival["cash"].get<int>(), before.cash);
            EXPECT_GE(arrived.playerLevel, before.playerLevel);
        }
        std::cout << fmt::format("floor {}: {:.1f} game minutes, {} errors, longest gap {:.0f} s\n", floor,
                                 (end["game_seconds"].get<double>() - arrival["game_seconds"].get<double>()) / 60,
                                 end["errors"].get<int>(), end["longest_gap_seconds"].get<double>());
        before = arrived;
        left.push_back(arrived);
    }

    for (const int floor : {1, 2}) {
        SCOPED_TRACE(fmt::format("back on floor {}", floor));
        const int earned = OfflineManager::Instance()->ReturnCost(floor - 1);
        EXPECT_GT(earned, 0);
        // The floor's stored sum is laid out in bills, some hundreds a second.
        const std::vector<Json> reports = game.Play(fmt::format("ride {}\nwait 20\nreport\n", floor));
        ASSERT_EQ(reports.size(), 1u);
        const Json& back = reports.front();
        const Held found = Held::Now(back);
        EXPECT_EQ(back["scene"], fmt::format("{}_Floor", floor));
        EXPECT_EQ(back["errors"], 0);
        EXPECT_EQ(back["steps_done"], back["steps_total"]);
        EXPECT_EQ(found.staff, left[floor - 1].staff);
        EXPECT_GE(PilesHold(), earned);
        EXPECT_FALSE(found.soundOn);
        EXPECT_TRUE(found.noAds);
        EXPECT_GE(found.playerLevel, before.playerLevel);
        std::cout << fmt::format("back on floor {}: {} staff, {} offline cash in its piles\n", floor, found.staff,
                                 PilesHold());
    }
}

}  // namespace
}  // namespace velmora::playtest
