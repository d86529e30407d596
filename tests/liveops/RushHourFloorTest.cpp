/*
 * Plays sessions of the ground floor through a scripted Driver and reads a nurse's agent speed
 * before, during and after a rush-hour ad buff. The runs share one data folder, so what a session
 * saves is what the next one resumes, while the clock handed to each run decides how much of the
 * buff is left. Play works through the driver that Run sets, so scripts belong inside a run's
 * body.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/GameManager.h"
#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/rush/SirenaManager.h"
#include "playtest/Driver.h"
#include "staff/AiMover.h"
#include "staff/AiNurseWorkerController.h"
#include "support/TempFolder.h"

namespace velmora::playtest {
namespace {

constexpr std::int64_t kClock = 1'700'000'000;

float NurseSpeed() {
    return FindAllObjects<AiNurseWorkerController>().front()->m_AiMover->m_NavMeshAgent->speed;
}

/// Runs of the ground floor on one data folder, each with the server clock at its start.
class RushHourFloorTest : public testing::Test {
protected:
    void Run(std::int64_t clock, const std::function<void()>& body) {
        Driver driver({.game = {.dataFolder = folder.path(), .seed = 1, .clock = clock}}, out);
        driver_ = &driver;
        Play("wait 2");
        body();
        driver.Quit();
        driver_ = nullptr;
    }

    void Play(const char* line) {
        std::istringstream script(line);
        ASSERT_EQ(driver_->Play(ParseScript(script)), Ending::Played);
    }

    TempFolder folder;
    std::ostringstream out;
    Driver* driver_ = nullptr;
};

TEST_F(RushHourFloorTest, TheNurseWalksHalfAgainAsFastDuringAnAdBuffWhichARestartResumesUntilItsTimeIsUp) {
    int stamp = 0;
    Run(kClock, [&] {
        GameManager& game = *GameManager::Instance();
        game.m_HowMuchObjectUnlocked = 40;
        game.m_IsRewardVideoDisable = true;
        Play("wait 1");
        EXPECT_FLOAT_EQ(NurseSpeed(), 2);
        EmergencyCallEventManager::Instance()->StartEvent();
        SirenaManager::Instance()->WatchAdToGetBuff({});
        stamp = SirenaManager::Instance()->activationTime();
        EXPECT_FLOAT_EQ(NurseSpeed(), 3);
        Play("wait 60");
        EXPECT_FLOAT_EQ(NurseSpeed(), 3);
    });
    Run(stamp + 100, [] { EXPECT_FLOAT_EQ(NurseSpeed(), 3); });
    // About 10 of the buff's 180 seconds are left here, and Run's opening wait uses 2 of them, so
    // the 10 played next carry it past its end.
    Run(stamp + 170, [&] {
        EXPECT_FLOAT_EQ(NurseSpeed(), 3);
        Play("wait 10");
        EXPECT_FLOAT_EQ(NurseSpeed(), 2);
    });
    // The clock steps back to a moment at which the buff once ran, so the speed of 2 shows that
    // its end was saved.
    Run(stamp + 100, [] { EXPECT_FLOAT_EQ(NurseSpeed(), 2) << "an ended buff stays ended"; });
}

}  // namespace
}  // namespace velmora::playtest
