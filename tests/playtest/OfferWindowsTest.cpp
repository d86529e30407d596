/*
 * Checks when offers open, how long their buttons stay and what a purchase or a cancel changes.
 * Short scripts run at chosen clock times on a shared save, and the texts in their reports show
 * which pop-ups and countdowns are on screen. Where a button should be gone, the script taps it
 * and the failure message must say it is hidden. The last two tests use a clock that answers late,
 * so they report once before the time is known and once after.
 */
#include <algorithm>

#include "Runs.h"
#include "liveops/offers/NewFloorOffer.h"
#include "liveops/purchases/Purchases.h"

namespace velmora::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Four hours in seconds, 4 * 3600. A countdown from it reads 03:59:5x while 14'399 to 14'390
// seconds remain.
constexpr int kFloorWindow = 14'400;

/// The countdowns on show that read `prefix`...: the new-floor pack's button and its pop-up.
long Countdowns(const Json& report, const std::string& prefix) {
    // Only the beginning is compared, so a check does not hang on the exact second: "03:59:5"
    // matches 03:59:50 to 03:59:59. Every entry must be a string, as the conversion throws on
    // another type.
    return std::ranges::count_if(report["texts"],
                                 [&](const Json& text) { return text.get<std::string>().starts_with(prefix); });
}

TEST(OfferWindows, TheNewFloorPackOpensFourSecondsIntoTheFirstVisitAndIsBoughtOnce) {
    const TempFolder folder;
    const std::vector<Json> reports =
        PlayOn(folder,
               "jump 2\nreport\nwait 1\nreport\ntap $15.99\nwait 1\ntap Cancel\nwait 1\nreport\n"
               "tap $15.99\nwait 1\ntap Buy\nwait 3\nreport\n",
               kClock, std::nullopt);
    ASSERT_EQ(reports.size(), 4u);
    const Json& arrived = reports[0];
    const Json& opened = reports[1];
    const Json& cancelled = reports[2];
    const Json& bought = reports[3];
    EXPECT_THAT(arrived["texts"], Not(Contains("New floor pack")));
    EXPECT_THAT(opened["texts"], Contains("New floor pack"));
    EXPECT_THAT(opened["texts"], Contains("+4K"));
    EXPECT_THAT(opened["texts"], Contains("+30"));
    // Both countdowns run, in step, from the window's four hours.
    EXPECT_EQ(Countdowns(opened, "03:59:5"), 2);

    EXPECT_THAT(cancelled["texts"], Contains("New floor pack"));
    EXPECT_EQ(cancelled["cash"], opened["cash"]);
    EXPECT_EQ(cancelled["tickets"], opened["tickets"]);

    EXPECT_EQ(bought["cash"].get<int>() - opened["cash"].get<int>(), 4000);
    EXPECT_EQ(bought["tickets"].get<int>() - opened["tickets"].get<int>(), 30);
    EXPECT_THAT(bought["texts"], Not(Contains("New floor pack")));
    // A wider prefix than above, since seconds have passed: it would catch a leftover countdown
    // anywhere from 03:50:00 to 03:59:59.
    EXPECT_EQ(Countdowns(bought, "03:5"), 0) << "the button went with the purchase";

    std::string failed;
    // The report comes before the tap because the tap is expected to fail, and a failed command
    // ends the script.
    const Json back =
        PlayOn(folder, "wait 6\nreport\ntap NewFloorButton\n", kClock + 100, std::nullopt, &failed).back();
    EXPECT_THAT(back["texts"], Not(Contains("New floor pack")));
    EXPECT_THAT(failed, HasSubstr("is hidden"));
}

TEST(OfferWindows, TheNewFloorPacksButtonStaysForItsWindowOnly) {
    const TempFolder folder;
    PlayOn(folder, "jump 2\nwait 6\ntap Close\n", kClock, std::nullopt);
    // About 400 seconds of the window remain, or 6 minutes 40. The few seconds by which the pack
    // opened after kClock, and those waited here, keep both countdowns within 00:06.
    const Json late =
        PlayOn(folder, "wait 1\ntap NewFloorButton\nwait 1\nreport\n", kClock + kFloorWindow - 400, std::nullopt)
            .back();
    EXPECT_THAT(late["texts"], Contains("New floor pack"));
    EXPECT_EQ(Countdowns(late, "00:06:"), 2);
    std::string failed;
    // Ten seconds past the window as counted from kClock, which allows for the pack having opened
    // a little into the first run.
    PlayOn(folder, "wait 1\ntap NewFloorButton\n", kClock + kFloorWindow + 10, std::nullopt, &failed);
    EXPECT_THAT(failed, HasSubstr("is hidden"));
}

TEST(OfferWindows, OnTheFirstFloorTheNewFloorPackOpensOnlyWithEveryOfferOnAndThenSellsTheSecondFloorsPack) {
    const TempFolder folder;
    std::string failed;
    const Json plain = PlayOn(folder, "wait 8\nreport\ntap NewFloorButton\n", kClock, std::nullopt, &failed).back();
    EXPECT_THAT(plain["texts"], Not(Contains("New floor pack")));
    EXPECT_THAT(failed, HasSubstr("is hidden"));

    std::string product;
    const Json all =
        PlayOn(folder, "wait 1\ntap NewFloorButton\nwait 1\nreport\n", kClock, AllOffers(), nullptr, [&product] {
            // Copied out while the game runs, because the offer object belongs to that run.
            product = FindObject<NewFloorOffer>()->Product();
        }).back();
    EXPECT_EQ(all["scene"], "1_Floor");
    EXPECT_THAT(all["texts"], Contains("New floor pack"));
    EXPECT_THAT(all["texts"], Contains("$15.99"));
    EXPECT_EQ(Countdowns(all, "03:59:5"), 1) << "the pop-up counts its window down";
    EXPECT_EQ(product, Purchases::NEW_FLOOR_OFFER2);
}

TEST(OfferWindows, TheNoAdsPackCancelledChangesNothingAndBoughtTakesTheAdsAndItsButtonAway) {
    const TempFolder folder;
    // The price is tapped again after the cancel without opening the pop-up anew, so the script
    // also relies on a cancel leaving it open.
    const std::vector<Json> reports = PlayOn(folder,
                                             "wait 1\ntap NoAdsButton\nwait 1\ntap $7.99\nwait 1\ntap Cancel\nwait 1\n"
                                             "report\ntap $7.99\nwait 1\ntap Buy\nwait 2\nreport\n");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(reports[0]["texts"], Contains("No ads"));
    EXPECT_THAT(reports[0]["texts"], Contains("Test banner"));
    EXPECT_THAT(reports[1]["texts"], Not(Contains("No ads")));
    EXPECT_THAT(reports[1]["texts"], Not(Contains("Test banner")));
    EXPECT_EQ(reports[1]["cash"], reports[0]["cash"]);

    // Without every offer forced on, neither the no-ads nor the starter pack's button comes back.
    std::string failed;
    const Json later = PlayOn(folder, "wait 3\nreport\ntap NoAdsButton\n", kClock + 100, std::nullopt, &failed).back();
    EXPECT_THAT(later["texts"], Not(Contains("Test banner")));
    EXPECT_THAT(failed, HasSubstr("is hidden"));
    // Emptied first, or the message about the no-ads button would satisfy the next check by
    // itself.
    failed.clear();
    PlayOn(folder, "wait 1\ntap StarterPackButton\n", kClock + 200, std::nullopt, &failed);
    EXPECT_THAT(failed, HasSubstr("is hidden"));
}

TEST(OfferWindows, AClockThatAnswersLateOpensTheWelcomeBackPackOnlyAfterTwoDaysAway) {
    const TempFolder folder;
    LateClock clock(kClock);
    clock.NextRun(kClock);
    PlayOn(folder, "wait 30\n", kClock, std::nullopt);
    // Each absence is added to the previous start. The second start lies 2 * kTwoDays + 900
    // seconds after kClock, yet only kTwoDays + 1000 after the one before it, and that is what
    // opens the pack.
    const struct {
        std::int64_t away;
        bool opens;
    } cases[] = {{kTwoDays - 100, false}, {kTwoDays + 1000, true}};
    // Each start is the last one an absence is counted from.
    std::int64_t start = kClock;
    for (const auto& [away, opens] : cases) {
        SCOPED_TRACE(away);
        start += away;
        clock.NextRun(start);
        // The clock argument stays at kClock in both cases; the time that moves on is the one
        // given to NextRun().
        const std::vector<Json> reports = PlayOn(folder, "wait 2\nreport\nwait 30\nreport\n", kClock, std::nullopt);
        EXPECT_THAT(reports[0]["texts"], Not(Contains("Welcome back!"))) << "the clock has not answered yet";
        // An exact count, so a pop-up shown twice fails as well.
        EXPECT_EQ(std::ranges::count(reports[1]["texts"], Json("Welcome back!")), opens ? 1 : 0);
    }
}

TEST(OfferWindows, AClockThatAnswersLateOpensTheNewFloorPackWithItsWholeWindow) {
    const TempFolder folder;
    LateClock clock(kClock);
    clock.NextRun(kClock);
    // The pack opens somewhere within the 30 seconds between the reports, so its countdown is
    // checked to the minute and not to ten seconds.
    const std::vector<Json> reports = PlayOn(folder, "jump 2\nwait 3\nreport\nwait 30\nreport\n", kClock, std::nullopt);
    EXPECT_THAT(reports[0]["texts"], Not(Contains("New floor pack")));
    EXPECT_THAT(reports[1]["texts"], Contains("New floor pack"));
    // Stamped when the clock was known: the window is whole, not long over.
    EXPECT_EQ(Countdowns(reports[1], "03:59:"), 2);
}

}  // namespace
}  // namespace velmora::playtest
