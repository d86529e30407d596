/*
 * Buys packs through scripted taps and checks what the player receives by comparing reports from
 * runs that share a folder. Each PlayOn starts the game again on the same save, so a later report
 * shows what was stored, delivered late or restored. A kill straight after the payment leaves the
 * delivery to the next start, and the clock passed to a run sets how long the player has been
 * away. Looks passed to PlayOn read live objects and the store where a report does not say enough.
 */
#include "Runs.h"
#include "core/loading/SceneLoader.h"
#include "liveops/offers/NewFloorOffer.h"
#include "liveops/purchases/Purchaser.h"
#include "liveops/rush/SirenaManager.h"

namespace velmora::playtest {
namespace {

using testing::Contains;
using testing::Not;

TEST(OfferPurchase, APackPaidForIsGrantedExactlyOnceAlsoWhenTheGameIsKilledBeforeItsDelivery) {
    const TempFolder folder;
    const Json before = PlayOn(folder, "wait 1\nreport\n").back();
    // Paid in the store, and killed before the store could hand the pack over.
    PlayOn(folder, "tap CashPackButton\nwait 1\ntap $7.99\nwait 1\ntap Buy\nkill\n");
    const Json delivered = PlayOn(folder, "wait 2\nreport\n").back();
    // The exact difference catches both failures: a lost pack gives 0, one granted twice gives
    // 20'000.
    EXPECT_EQ(delivered["cash"].get<int>() - before["cash"].get<int>(), 10'000);
    EXPECT_EQ(delivered["errors"], 0);
    // A further start without a purchase shows that the delivery is not repeated.
    const Json later = PlayOn(folder, "wait 2\nreport\n").back();
    EXPECT_EQ(later["cash"], delivered["cash"]);
}

TEST(OfferPurchase, APackPaidForOnOneFloorIsGrantedAsShownWhenItsDeliveryLandsOnAnother) {
    const TempFolder folder;
    // The pack is worth more by the time it is delivered, so goods counted then would differ from those shown.
    Json document = Json::parse(kDefaultGameConfig);
    // Only the runs after the purchase get this setting. Counted anew, the second floor's goods
    // would be 60 bags of 120, or 7200, rounded up to 7500; as shown they were 30 bags, or 3600,
    // rounded up to 4000.
    document["game_config"]["NewFloorOfferCashBagMultiplaier"] = 60;
    const std::string config = document.dump();
    int shown = 0;
    const std::vector<Json> second =
        PlayOn(folder, "jump 2\nwait 3\nreport\ntap $15.99\nwait 1\ntap Buy\nkill\n", kClock, std::nullopt, nullptr,
               [&shown] { shown = FindObject<NewFloorOffer>()->m_Money; });
    // Thirty of the second floor's bags of 120, rounded up to the next five hundred.
    ASSERT_EQ(shown, 4000);
    ASSERT_THAT(second.back()["texts"], Contains("New floor pack"));
    // The player had ridden down before the store answered, and the game was killed there.
    EditSave(folder, [](KeyValueStore& store) { store.SetString(SceneLoader::LAST_SCENE_KEY, "1_Floor"); });

    // Starts on the first floor because the edited save names it as the last scene. Cash is
    // compared with the report made before the payment, so the difference is the delivered pack.
    const Json delivered = PlayOn(folder, "wait 2\nreport\n", kClock + 700, config).back();
    EXPECT_EQ(delivered["scene"], "1_Floor");
    EXPECT_EQ(delivered["cash"].get<int>() - second.back()["cash"].get<int>(), shown);
    EXPECT_EQ(delivered["tickets"].get<int>() - second.back()["tickets"].get<int>(), 30);
    EXPECT_EQ(delivered["errors"], 0);
    const Json later = PlayOn(folder, "wait 2\nreport\n", kClock + 800, config, nullptr, [] {
                           EXPECT_FALSE(Store().HasKey(Purchaser::PendingGoodsKey(Purchases::NEW_FLOOR_OFFER2)));
                       }).back();
    EXPECT_EQ(later["cash"], delivered["cash"]);
}

TEST(OfferPurchase, ACancelledPurchaseGrantsNothingAndLeavesThePopUpToBeClosed) {
    const TempFolder folder;
    const std::vector<Json> reports =
        PlayOn(folder,
               "wait 1\nreport\ntap WelcomeBackButton\nwait 1\ntap $5.99\nwait 1\n"
               "tap Cancel\nwait 1\nreport\ntap Close\nwait 1\nreport\n",
               kClock, AllOffers(), nullptr, [] {
                   // Checked after the pop-up has been closed: a cancel must leave neither a
                   // purchase being waited for nor goods set aside that a later start could hand
                   // out.
                   EXPECT_FALSE(Purchaser::Instance()->IsWaitingFor(Purchases::WELCOME_BACK_OFFER));
                   EXPECT_FALSE(Store().HasKey(Purchaser::PendingGoodsKey(Purchases::WELCOME_BACK_OFFER)));
               });
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1]["cash"], reports[0]["cash"]);
    EXPECT_EQ(reports[1]["tickets"], reports[0]["tickets"]);
    EXPECT_THAT(reports[1]["texts"], Contains("Welcome back!"));
    EXPECT_THAT(reports[2]["texts"], Not(Contains("Welcome back!")));
    // The joystick is back: the player walks.
    const Json walked = PlayOn(folder, "stick 0 1 1\nreport\n").back();
    EXPECT_NE(walked["player"], reports[2]["player"]);
}

TEST(OfferPurchase, TheStarterPackTakesAwayTheAdsAndItsOwnButtonAndIsNotGrantedAgainByARestore) {
    const TempFolder folder;
    const Json before = PlayOn(folder, "wait 1\nreport\n").back();
    PlayOn(folder, "tap StarterPackButton\nwait 1\ntap $7.99\nwait 1\ntap Buy\nwait 3\n");
    // The totals are read after a restart, so a restore that granted the pack again would show
    // here as 20'000 cash and 40 tickets.
    const Json after = PlayOn(folder, "wait 2\nreport\n", kClock + 10, std::nullopt).back();
    EXPECT_EQ(after["cash"].get<int>() - before["cash"].get<int>(), 10'000);
    EXPECT_EQ(after["tickets"].get<int>() - before["tickets"].get<int>(), 20);
    EXPECT_EQ(after["gems"].get<int>() - before["gems"].get<int>(), 100);
    EXPECT_THAT(after["texts"], Not(Contains("Test banner")));
    // The default of 0 makes a missing entry an ordinary failed comparison.
    EXPECT_EQ(after["components"].value("StartedPack", 0), 1);
}

TEST(OfferPurchase, TheWelcomeBackPackOpensAfterTwoDaysAwayAndNotBefore) {
    const TempFolder folder;
    PlayOn(folder, "wait 2\n", kClock, std::nullopt);
    // One second short of two days after the first start.
    const Json soon = PlayOn(folder, "wait 2\nreport\n", kClock + kTwoDays - 1, std::nullopt).back();
    EXPECT_THAT(soon["texts"], Not(Contains("Welcome back!")));
    // The absence counts from the previous start, not the first: 2 * kTwoDays less kTwoDays - 1
    // leaves kTwoDays + 1, just past the limit.
    const Json away = PlayOn(folder, "wait 2\nreport\n", kClock + 2 * kTwoDays, std::nullopt).back();
    EXPECT_THAT(away["texts"], Contains("Welcome back!"));
}

TEST(OfferPurchase, RushHourBoughtFromTheEventPanelStaysBoughtAndSpeedsTheStaffUpAtOnce) {
    const TempFolder folder;
    // Builds a look that expects rush hour to be bought and active, or neither. The assertion
    // leaves the inner function when no manager is found, so the pointer is not used when null.
    const auto bought = [](bool expected) {
        return [expected] {
            const SirenaManager* sirena = FindObject<SirenaManager>();
            ASSERT_TRUE(sirena);
            EXPECT_EQ(sirena->IsBought(), expected);
            EXPECT_EQ(sirena->GetIsSirenaActive(), expected);
        };
    };
    const Json before = PlayOn(folder, "wait 1\nreport\n", kClock, AllOffers(), nullptr, bought(false)).back();
    const Json after =
        PlayOn(folder,
               "wait 2\ntap EmergencyEventButton\nwait 1\ntap Offer\nwait 1\ntap $2.99\nwait 1\ntap Buy\n"
               "wait 2\nreport\n",
               kClock, AllOffers(), nullptr, bought(true))
            .back();
    EXPECT_EQ(after["cash"].get<int>() - before["cash"].get<int>(), 500);
    EXPECT_EQ(after["tickets"].get<int>() - before["tickets"].get<int>(), 20);
    // A later start keeps it bought; with no event running the staff are at their usual pace.
    PlayOn(folder, "wait 2\n", kClock + 60, AllOffers(), nullptr,
           [] { EXPECT_TRUE(FindObject<SirenaManager>()->IsBought()); });
    // A fresh save on the same account: the store's restore brings rush hour back, and none of the pack's goods.
    EditSave(folder, [](KeyValueStore& store) { store.DeleteKey(SirenaManager::kSaveIdentifier); });
    // Only the rush hour entry was deleted, so cash and tickets are still those of the earlier
    // purchase. Goods granted again by the restore would make them differ from that report.
    const Json restored = PlayOn(folder, "wait 2\nreport\n", kClock + 120, AllOffers(), nullptr, [] {
                              EXPECT_TRUE(FindObject<SirenaManager>()->IsBought());
                          }).back();
    EXPECT_EQ(restored["cash"], after["cash"]);
    EXPECT_EQ(restored["tickets"], after["tickets"]);
}

TEST(OfferPurchase, TheStarterPacksButtonShowsFromTheEleventhPurchaseForItsWindowOnly) {
    Json document = Json::parse(kDefaultGameConfig);
    // The window is 1200 seconds, and the script waits 1201 after closing the pop-up, which puts
    // the second tap beyond it.
    document["game_config"]["m_StartedPackShowTime"] = 1200;
    document["game_config"]["StarterPackFirstShow"] = 0;
    const TempFolder folder;
    std::string failed;
    PlayOn(folder, "autoplay steps 30\ntap StarterPackButton\nwait 1\ntap Close\nwait 1201\ntap StarterPackButton\n",
           kClock, document.dump(), &failed);
    EXPECT_THAT(failed, testing::HasSubstr("line 6 (tap StarterPackButton): the button"));
    EXPECT_THAT(failed, testing::HasSubstr("is hidden"));
}

}  // namespace
}  // namespace velmora::playtest
