#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "core/UIManager.h"
#include "core/saving/SaveableEntity.h"
#include "core/saving/SavingSystem.h"
#include "core/wallet/Helper.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

/// A floor's wallet with its HUD counters.
class WalletTest : public testing::Test {
protected:
    struct Hud {
        UIManager& manager;
        ui::Text &money, &tickets, &gems;
        GameObject &ticketHolder, &gemHolder;
    };

    static Hud AddHud() {
        GameObject& root = GameObject::Create("HUD");
        auto& hud = root.AddComponent<UIManager>();
        GameObject& ticketHolder = root.AddChild("Tickets");
        GameObject& gemHolder = root.AddChild("Gems");
        hud.m_MoneyText = root.AddChild("Money").AddComponent<ui::Text>();
        hud.m_TicketText = ticketHolder.AddChild("Count").AddComponent<ui::Text>();
        hud.m_GemText = gemHolder.AddChild("Count").AddComponent<ui::Text>();
        hud.m_TicketHolder = ticketHolder;
        hud.m_GemHolder = gemHolder;
        return {hud, *hud.m_MoneyText, *hud.m_TicketText, *hud.m_GemText, ticketHolder, gemHolder};
    }

    static SaveProgression& AddWallet(const Hud& shownOn) {
        GameObject& object = GameObject::Create("Wallet");
        object.AddComponent<SaveableEntity>(SaveProgression::kSaveIdentifier);
        auto& added = object.AddComponent<SaveProgression>();
        added.m_UiManager = shownOn.manager;
        return added;
    }

    static std::string Saved() { return Store().GetString(SaveProgression::kSaveIdentifier); }
    static std::string Record(int cash, int tickets, int gems) {
        return fmt::format(R"({{"SaveProgression":{{"MoneyCount":"{}","TicketCount":"{}","GemCount":"{}"}}}})", cash,
                           tickets, gems);
    }

    Engine engine;
    Hud hud = AddHud();
    SaveProgression& wallet = AddWallet(hud);
};

TEST_F(WalletTest, ARewardIsSpendableOnlyOnceItsIconsHaveLanded) {
    wallet.AddMoney(100);
    wallet.AddMoneyInstantSave(500);
    EXPECT_EQ(wallet.ReturnMoney(), 0);
    EXPECT_EQ(hud.money.text(), "100");
    EXPECT_EQ(Saved(), Record(600, 0, 0));

    // A pile's bill lands among the reward's icons: both values rise and the reward still holds spending back.
    wallet.AddMoney(20);
    wallet.AddMoneyText(480);
    EXPECT_EQ(hud.money.text(), "600");
    EXPECT_EQ(wallet.ReturnMoney(), 0);
    wallet.AddMoneyText(20);
    EXPECT_EQ(wallet.ReturnMoney(), 620);

    wallet.AddGemInstantSave(3);
    EXPECT_EQ(wallet.ReturnGem(), 0);
    wallet.UpdateGemText();
    EXPECT_EQ(wallet.ReturnGem(), 3);
    EXPECT_EQ(hud.gems.text(), "3");
}

TEST_F(WalletTest, SumsStopAtTheLimitsOfInt) {
    const struct {
        std::function<void(SaveProgression&)> change;
        std::function<int(const SaveProgression&)> read;
        int expected;
    } cases[] = {
        {[](auto& w) { w.AddMoney(INT_MAX), w.AddMoney(1); }, &SaveProgression::money, INT_MAX},
        {[](auto& w) { w.AddMoneyInstantSave(INT_MAX), w.AddMoneyInstantSave(INT_MAX); }, &SaveProgression::money,
         INT_MAX},
        {[](auto& w) { w.AddTicket(INT_MAX), w.AddTicket(INT_MAX), w.RemoveTicket(5); }, &SaveProgression::ReturnTicket,
         INT_MAX - 5},
        {[](auto& w) { w.AddGem(INT_MAX), w.AddGemInstantSave(2), w.AddGemText(2); }, &SaveProgression::gems, INT_MAX},
        {[](auto& w) { w.RemoveMoney(INT_MAX), w.RemoveMoney(INT_MAX); }, &SaveProgression::ReturnMoney, INT_MIN},
    };
    for (const auto& [change, read, expected] : cases) {
        SaveProgression& fresh = AddWallet(hud);
        change(fresh);
        EXPECT_EQ(read(fresh), expected);
    }
    wallet.AddMoneyInstantSave(INT_MAX);
    wallet.AddMoneyText(INT_MAX);
    wallet.AddMoneyText(INT_MAX);
    EXPECT_EQ(hud.money.text(), fmt::to_string(INT_MAX));
}

TEST_F(WalletTest, WhatIsEarnedIsSavedAtOnceAndWhatIsSpentWithThePurchase) {
    const struct {
        const char* operation;
        std::function<void(SaveProgression&)> call;
        bool saves;
    } cases[] = {
        {"AddMoney", [](auto& w) { w.AddMoney(5); }, false},
        {"AddMoneyInstantSave", [](auto& w) { w.AddMoneyInstantSave(5); }, true},
        {"RemoveMoney", [](auto& w) { w.RemoveMoney(5); }, false},
        {"AddTicket", [](auto& w) { w.AddTicket(5); }, true},
        {"AddTicketInstantSave", [](auto& w) { w.AddTicketInstantSave(5); }, true},
        {"RemoveTicket", [](auto& w) { w.RemoveTicket(5); }, true},
        {"AddGem", [](auto& w) { w.AddGem(5); }, true},
        {"AddGemInstantSave", [](auto& w) { w.AddGemInstantSave(5); }, true},
        {"RemoveGem", [](auto& w) { w.RemoveGem(5); }, false},
    };
    for (const auto& [operation, call, saves] : cases) {
        Store().DeleteKey(SaveProgression::kSaveIdentifier);
        call(wallet);
        EXPECT_EQ(Store().HasKey(SaveProgression::kSaveIdentifier), saves) << operation;
    }

    Store().DeleteKey(SaveProgression::kSaveIdentifier);
    engine.SetPaused(true);
    EXPECT_EQ(Saved(), Record(wallet.money(), wallet.tickets(), wallet.gems()));
}

TEST_F(WalletTest, OnlyIncomingCashRedrawsTheGuidePath) {
    int raised = 0;
    SaveProgression::m_DrawPurcharePath.Subscribe(wallet, [&] { ++raised; });
    wallet.AddMoneyText(5);
    EXPECT_EQ(raised, 1);
    wallet.RemoveMoney(5);
    wallet.AddGem(5);
    wallet.AddTicket(5);
    EXPECT_EQ(raised, 1);
}

TEST_F(WalletTest, EveryFloorRestoresTheSameWalletAndItsCounters) {
    wallet.AddTicket(2);
    wallet.AddGem(4);
    wallet.AddMoney(1250);
    wallet.RemoveGem(4);
    wallet.Save();

    const Hud nextHud = AddHud();
    SaveProgression& nextFloor = AddWallet(nextHud);
    nextFloor.Load();
    EXPECT_EQ(nextFloor.ReturnMoney(), 1250);
    EXPECT_EQ(nextHud.money.text(), "1250");
    EXPECT_EQ(nextHud.tickets.text(), "2");
    EXPECT_TRUE(nextHud.ticketHolder.activeSelf());
    EXPECT_FALSE(nextHud.gemHolder.activeSelf());
}

TEST_F(WalletTest, ARecordRestoresTheCurrenciesItHoldsAndABadOneIsRefusedWhole) {
    const struct {
        const char* values;
        bool refused;
        int cash, tickets;
    } cases[] = {
        // An older record without gems: the gems and their counter are left as they are.
        {R"("MoneyCount":"70","TicketCount":"2")", false, 70, 2},
        {R"("TicketCount":"2")", false, 0, 2},
        {R"("MoneyCount":"7O","TicketCount":"2","GemCount":"1")", true, 0, 0},
        {R"("MoneyCount":"70","TicketCount":"","GemCount":"1")", true, 0, 0},
        {R"("MoneyCount":"99999999999","TicketCount":"2","GemCount":"1")", true, 0, 0},
    };
    for (const auto& [values, refused, cash, tickets] : cases) {
        hud.gems.SetText("gems");
        SaveProgression& restored = AddWallet(hud);
        Store().SetString(SaveProgression::kSaveIdentifier, fmt::format(R"({{"SaveProgression":{{{}}}}})", values));
        const int errors = Log::errorCount();
        restored.Load();
        EXPECT_EQ(Log::errorCount(), errors + (refused ? 1 : 0)) << values;
        EXPECT_EQ(restored.ReturnMoney(), cash) << values;
        EXPECT_EQ(restored.ReturnTicket(), tickets) << values;
        EXPECT_EQ(restored.gems(), 0) << values;
        EXPECT_EQ(hud.gems.text(), "gems") << values;
    }
}

TEST(MoneyTextTest, ShortensToOneDecimalRoundingTheTruncatedHundredths) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {-5, "0"},         {0, "0"},        {999, "999"},      {1000, "1K"},         {1049, "1K"},
        {1150, "1.2K"},    {1250, "1.3K"},  {1500, "1.5K"},    {1990, "2K"},         {10500, "10.5K"},
        {999999, "1000K"}, {1000000, "1M"}, {1234567, "1.2M"}, {999999999, "1000M"}, {1000000000, "1B"},
        {INT_MAX, "2.1B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Helper::FormatNumber(value), text) << value;
}

}  // namespace
}  // namespace velmora
