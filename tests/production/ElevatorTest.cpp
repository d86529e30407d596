/*
 * Tests the elevator panel at two depths. Row builds one floor's button from plain objects and
 * feeds it numbers directly, to check which offer it shows and what choosing or collecting does.
 * ElevatorRideTest runs the whole game through scripts of player commands and then looks at the
 * active scene, the panel and the wallet. Its successive drivers share one data folder, so a run
 * starts from the state left by the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "core/GameManager.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/offline/OfflineManager.h"
#include "playtest/Driver.h"
#include "production/elevator/ElevatorPanel.h"
#include "support/GameState.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

/// One floor's row, with plain objects for its parts, over a wallet.
struct Row {
    Row() {
        GameObject& root = GameObject::Create("Scene");
        game = AddGameState(root);
        GameObject& object = root.AddChild("Row");
        button = object.AddComponent<UIFloorButton>();
        const auto text = [&](Required<ui::Text>& field) { field = object.AddChild("Text").AddComponent<ui::Text>(); };
        text(button->floorNameLabel);
        text(button->floorNumberLabel);
        text(button->floorCollectRewardCashText);
        text(button->floorCollectedTickerCashText);
        text(button->floorCollectedCashText);
        button->floorButtonOutline = object.AddChild("Outline").AddComponent<ui::Image>();
        // The parts start switched off, so a 1 in Shown() means that the button itself switched
        // that part on.
        for (Required<GameObject>* part : {&button->lockIcon, &button->moneyText, &button->videoRewardButton,
                                           &button->ticketButton, &button->newFloor}) {
            *part = object.AddChild("Part");
            (*part)->SetActive(false);
        }
        engine.Step(Time::kPhysicsStep);
    }

    /// Which parts show: lock, money, ad, ticket, new.
    std::string Shown() const {
        std::string shown;
        for (const GameObject* part : {button->lockIcon.get(), button->moneyText.get(), button->videoRewardButton.get(),
                                       button->ticketButton.get(), button->newFloor.get()}) {
            shown += part->activeSelf() ? '1' : '0';
        }
        return shown;
    }

    Engine engine;
    Ref<GameManager> game;
    Ref<UIFloorButton> button;
};

TEST(ElevatorTest, AFloorsRowOffersItsMoneyFromThreeQuartersFullByTicketWhenThereIsOneElseByAd) {
    // Three quarters counts as enough: 0.74 shows the money alone, 0.75 adds an offer, by ticket
    // if there is one and else by ad. A closed floor shows just its lock even at 0.9, a level of
    // -1 marks a floor as new, and the current floor shows none of the parts even when full.
    const struct {
        const char* name;
        float share;
        int stored, level, tickets;
        bool current, open;
        const char* shown;
    } cases[] = {
        {"closed", 0.9f, 900, 0, 0, false, false, "10000"},
        {"just short", 0.74f, 740, 0, 0, false, true, "01000"},
        {"by ad", 0.75f, 750, 0, 0, false, true, "01100"},
        {"by ticket", 0.75f, 750, 0, 2, false, true, "01010"},
        {"empty", 0.0f, 0, 0, 0, false, true, "00000"},
        {"never started", 0.0f, 0, -1, 0, false, true, "00001"},
        {"the current floor", 1.0f, 1000, 0, 2, true, true, "00000"},
    };
    for (const auto& [name, share, stored, level, tickets, current, open, shown] : cases) {
        SCOPED_TRACE(name);
        Row row;
        SaveProgression& wallet = *row.game->m_SaveProgression;
        wallet.AddTicket(tickets);
        int selected = -1;
        row.button->Init([&](int floor) { selected = floor; }, 2, "Surgery", current, nullptr, &wallet, true);
        row.button->UpdateRewardButton(share, stored, 1125, open, 1, level);
        EXPECT_EQ(row.Shown(), shown);
        row.button->OnButtonSelected();
        EXPECT_EQ(selected, open && !current ? 2 : -1) << "the current floor and closed floors cannot be chosen";
    }
}

TEST(ElevatorTest, CollectingSpendsATicketFirstAndPaysTheRowsEntryOut) {
    Row row;
    SaveProgression& wallet = *row.game->m_SaveProgression;
    wallet.AddTicket(1);
    std::vector<int> collected;
    row.button->Init(
        nullptr, 2, "Surgery", false, [&](int entry) { collected.push_back(entry); }, &wallet, true);
    // The row's entry, 1, differs from its floor, 2, so the list of collected values shows which
    // of the two is handed to the callback.
    row.button->UpdateRewardButton(0.8f, 800, 1200, true, 1, 0);
    row.button->OnRewardButtonSelected();
    EXPECT_EQ(wallet.tickets(), 0);
    EXPECT_EQ(collected, std::vector<int>{1});
    EXPECT_EQ(row.Shown(), "00000");
    EXPECT_EQ(row.button->floorCollectedCashText->text(), "0");

    // No ticket and no ad ready: nothing happens; with the debug switch the money comes without one.
    row.button->UpdateRewardButton(0.8f, 800, 1200, true, 1, 0);
    row.button->OnRewardButtonSelected();
    row.game->m_IsRewardVideoDisable = true;
    row.button->OnRewardButtonSelected();
    EXPECT_EQ(collected, (std::vector<int>{1, 1}));
}

/// The real game, played by script, by a returning player: the first play, which opens with the taxi ride, is over.
class ElevatorRideTest : public testing::Test {
protected:
    ElevatorRideTest() {
        Restart();
        Play("wait 1\n");
        Restart();
    }
    void Restart() {
        // The old run ends before a new driver opens the folder, so the new one begins with what
        // the old one saved. The fixed seed and clock give the runs the same conditions.
        if (driver) driver->Quit();
        driver.reset();
        driver.emplace(
            playtest::DriverOptions{.game = {.dataFolder = folder.path(), .seed = 1, .clock = 1'700'000'000}}, out);
    }
    void Play(const char* text) {
        std::istringstream script(text);
        // ASSERT_EQ needs a void function and returns from Play alone, so a failed script is
        // reported while the caller goes on.
        ASSERT_EQ(driver->Play(playtest::ParseScript(script)), playtest::Ending::Played);
    }
    static ElevatorPanel& panel() { return *FindObject<ElevatorPanel>(); }

    TempFolder folder;
    std::ostringstream out;
    // Declared last, so the driver is destroyed before the folder and the stream it was given.
    std::optional<playtest::Driver> driver;
};

TEST_F(ElevatorRideTest, ThePanelShowsOncePerVisitWhenThePlayerStopsAndTheElevatorRidesBothWays) {
    Play("jump 1 end\nride 2\n");
    EXPECT_EQ(Scenes::activeName(), "2_Floor");
    // A first visit opens with the new floor's pack.
    Play("wait 5\ntap Close\ngoto Elevator\nwait 1\n");
    EXPECT_TRUE(panel().isPopupShown);
    // The stick moves lead away from the elevator and back through it with no stop inside, so the
    // panel must stay closed.
    Play("tap Close\nstick 0 -1 1\nstick 0 1 0.8\nstick 0 -1 0.8\nwait 1\n");
    EXPECT_FALSE(panel().isPopupShown) << "walked through without stopping";

    // The floor below has earned three quarters of its cap: its row offers the money for an ad.
    OfflineManager& offline = *OfflineManager::Instance();
    // Entry 0 is the first floor: entries count from 0, while jump and ride count floors from 1.
    OfflineManager::OfflineMoney& below = offline.m_OfflineMoney[0];
    below.m_Money = below.limit().m_MaxMoney * 3 / 4;
    const int cash = GameManager::Instance()->m_SaveProgression->money();
    // The payout is read beforehand, because collecting sets the floor's money to zero.
    const int paid = offline.ReturnRewardCost(0);
    Play("goto Elevator\nwait 1\ntap CollectByAd\nwait 4\n");
    EXPECT_EQ(GameManager::Instance()->m_SaveProgression->money() - cash, paid);
    EXPECT_EQ(below.m_Money, 0);

    Play("ride 1\n");
    EXPECT_EQ(Scenes::activeName(), "1_Floor");
}

TEST_F(ElevatorRideTest, TheThirdFloorOpensOnceTheSecondIsFinished) {
    Play("jump 2\n");
    // Index 2 is the third floor. Reaching the second floor is not enough; the jump to its end is
    // what opens the way for the ride to 3.
    EXPECT_FALSE(OfflineManager::Instance()->IsUnlocked(2));
    Play("jump 2 end\nride 3\n");
    EXPECT_EQ(Scenes::activeName(), "3_Floor");
}

}  // namespace
}  // namespace velmora
