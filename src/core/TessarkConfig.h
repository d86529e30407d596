/*
 * Holds the game's adjustable numbers and texts in one struct, with the defaults that apply until
 * a remote document replaces them. Each field is declared with its default and listed again in
 * VisitFields, which pairs it with its own name as text; both ForEachField overloads go through
 * that list, and Document searches it for texts. The C++ field names therefore double as the
 * remote names. Code elsewhere reads the values through Tunables, and the two small methods turn
 * one integer into the questions the game asks of it.
 */
#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The game's tunables with their defaults; a remote document overrides them by name. Times are seconds, switches are
/// integers, and the texts are small documents that TunableDocument reads.
struct TessarkConfig {
    // Rating, interstitials and their bonus.
    int RatePopUpAtLevel = 12;
    // Compared with the object count, which starts at 1, so 11 is reached after ten counted
    // objects.
    int InterstitialFromLevel = 11;
    // Added to the wallet by the callback of an interstitial that had a countdown; one shown
    // without a countdown brings no bonus.
    int InterstitialBonusSum = 10;
    // Only 1 gives the countdown before an interstitial; every other value shows the ad at once.
    int ActivateInterstitialTimer = 1;
    int AfkInterstitialShowTime = 180;
    int InterstitialShowFromCollectedMoney = 200;

    // Reward cash bags.
    float VideoBagRewardCostMultiplaier = 1.0f;
    int VideoBagRewardShowTime = 60;
    int VideoBagMinimumCost = 100;
    int VideoBagMaximumCost = 0;
    int VideoBagMaximumCostActivationIndex = 223;
    int ActivateUIRewardButton = 0;
    int UIRewardShowDelayTime = 10;
    int UIRewardDisapearTime = 10;
    int ActivateLowerVideoBadCost = 0;
    // The keys stand without quotes, so this is not strict JSON and an ordinary JSON parser would
    // refuse it. The other map texts below are written the same way.
    std::string LowerVideoBagCostProcent = "{1:100,2:100,3:100,4:100}";

    // Offers.
    int UpgradePanelAdRewardFromLevel = 11;
    int StarterPackMoneyCount = 10000;
    int StarterPackTicketCount = 20;
    int StarterPackGemCount = 100;
    int StarterPackFirstShow = 1;
    // Uses the object count as well. The button's event is raised at the start of a floor and on
    // each increase once the count is at least this.
    int StartedPackFromLevel = 11;
    // Two hours. The m_ prefix belongs to the remote name, because names are taken from the fields
    // exactly as spelled.
    int m_StartedPackShowTime = 7200;
    int CashOfferMoneyMultiplaier = 6;
    int CashOfferMinMoneySum = 10000;
    // Eight hours; with the delay of sixteen below, the two add up to one day.
    int m_CashOfferShowTime = 28800;
    int m_CashOfferDelayTime = 57600;
    int SpetcialOfferWorldPanelActivate = 0;
    int SpecialOfferCloseButtonDelayTime = 180;
    int SpecialOfferDefaultDelayTime = 300;
    int SpecialOfferSpeedBoost = 1;
    int specialOfferMagnet = 1;
    int ActivateAllOffers = 0;
    int WelcomeBackOfferCashBagMultiplaier = 20;
    int WelcomeBackOfferTicketCount = 20;
    // Two days.
    int WelcomeBackOfferDelayTime = 172800;
    int WelcomeBackOfferActiveTime = 28800;
    int NewFloorOfferCashBagMultiplaier = 30;
    int NewFloorOfferTicketCount = 30;
    // Four hours, half the active time of the welcome-back offer.
    int NewFloorOfferActiveTime = 14400;

    // Device, features and upgrades.
    int HapticDisabledByDefault = 0;
    int dynamic_quality = 1;
    int ActivateDebug = 0;
    int ActivateUpgradePanel = 1;
    // 0 means no worker stations and cards that are not limited to the player; 1 gives stations
    // and player-only cards; another value such as 2 gives stations while the cards stay as at 0.
    int SeparateWorkersAndPlayerUpgrades = 0;
    // Twelve hours.
    int LocalUpgradeCashAdDelayTime = 43200;
    int ActivateTaskManager = 0;
    int ActivateAdBanners = 0;

    // The emergency-call event. Milestones and factors are keyed by the floor's progress in percent.
    int EmergencyCallEventDuration = 1800;
    // Eight hours, against half an hour for the event itself.
    int EmergencyCallEventDelayTime = 28800;
    // A plain list of three sums, with no key for the floor's progress, unlike the per-floor
    // milestones below.
    std::string EmergencyCallEventCashMinimumMilestoneSums = "[2000,3000,5000]";
    std::string EmergencyCallEventCashBagMultiplaiers = "[2,3,5]";
    // Four progress keys with three rising milestones under each: from 50 percent, for instance,
    // they are 50, 100 and 200. The factors on the next line use the same keys and also give three
    // values, so a change to the shape of one concerns the other.
    std::string EmergencyCallEventMilestonesFloor1 = "{0:[25,50,100],25:[50,100,200],50:[50,100,200],75:[75,150,300]}";
    std::string EmergencyCallCashBagMultiplaiersFloor1 = "{0:[1,2,3],25:[1,2,3],50:[1,2,3],75:[1,2,3]}";
    std::string EmergencyCallCashMaxSumFloor1 = "[2000,3500,5500]";
    std::string EmergencyCallEventMilestonesFloor2 = "{0:[25,50,100],25:[50,100,200],50:[50,100,200],75:[75,150,300]}";
    // Factors may be fractions: this floor and the two after it begin at 0.5, so they cannot be
    // read as integers.
    std::string EmergencyCallCashBagMultiplaiersFloor2 = "{0:[0.5,1,2],25:[0.5,1,2],50:[0.5,1,2],75:[0.5,1,2]}";
    std::string EmergencyCallCashMaxSumFloor2 = "[5000,10000,20000]";
    std::string EmergencyCallEventMilestonesFloor3 =
        "{0:[50,100,200],25:[50,100,200],50:[75,150,300],75:[100,200,400]}";
    std::string EmergencyCallCashBagMultiplaiersFloor3 = "{0:[0.5,1,2],25:[0.5,1,2],50:[0.5,1,2],75:[0.5,1,2]}";
    std::string EmergencyCallCashMaxSumFloor3 = "[6000,12000,24000]";
    std::string EmergencyCallEventMilestonesFloor4 =
        "{0:[25,50,100],25:[50,100,200],50:[100,200,400],75:[125,250,500]}";
    std::string EmergencyCallCashBagMultiplaiersFloor4 = "{0:[0.5,1,2],25:[0.5,1,2],50:[0.5,1,2],75:[0.5,1,2]}";
    std::string EmergencyCallCashMaxSumFloor4 = "[8500,17000,35000]";

    // Rush hour.
    int RushHourDuration = 180;
    int RushHourTicketCount = 20;
    int RushHourCashBagMultiplaier = 5;

    // Step prices by step id. The default lists nothing, so a floor's own step table is the one source of its prices.
    std::string Floor1ProgressionPriceList = "{}";
    std::string Floor2ProgressionPriceList = "{}";
    std::string Floor3ProgressionPriceList = "{}";
    std::string Floor4ProgressionPriceList = "{}";

    // Billboards by id; 1 switches one on.
    std::string Floor1AdBannerActivationList =
        "{101:1,102:1,103:0,104:0,105:1,106:1,107:0,108:1,109:0,110:0,111:1,112:0}";
    // An id is the floor number followed by two digits, so 202 is the second billboard of floor 2.
    // The lists differ in length: this one ends at 215, floor 3 at 318 and floor 4 at 422.
    std::string Floor2AdBannerActivationList =
        "{201:0,202:1,203:0,204:0,205:1,206:0,207:1,208:0,209:0,210:0,211:1,212:1,213:0,214:0,215:1}";
    std::string Floor3AdBannerActivationList =
        "{301:0,302:1,303:0,304:1,305:0,306:0,307:1,308:0,309:0,310:1,311:1,312:0,313:0,314:0,315:1,316:0,317:0,318:0}";
    // Two adjacent literals that the language joins into one text, so the comma at the end of the
    // first piece is needed between 418 and 419.
    std::string Floor4AdBannerActivationList =
        "{401:0,402:0,403:1,404:0,405:1,406:1,407:0,408:0,409:0,410:1,411:0,412:1,413:0,414:0,415:0,416:1,417:1,418:0,"
        "419:0,420:0,421:0,422:0}";

    // A worker-upgrade station's price for each level of an upgrade.
    std::string Floor1Level1LocalUpgradePriceList = "{101:60,102:80,103:100,104:120,105:135,106:150}";
    // The ids stay the same from level to level. Upgrade 101 costs 60, 150, 400, 900 and 1250 over
    // the five documents of this floor, 2760 in all.
    std::string Floor1Level2LocalUpgradePriceList = "{101:150,102:180,103:210,104:250,105:300,106:350}";
    std::string Floor1Level3LocalUpgradePriceList = "{101:400,102:500,103:600,104:700,105:800,106:950}";
    // Levels can overlap in price: 101 costs 900 here, less than the 950 that 106 costs one level
    // earlier.
    std::string Floor1Level4LocalUpgradePriceList = "{101:900,102:950,103:1000,104:1050,105:1100,106:1150}";
    std::string Floor1Level5LocalUpgradePriceList = "{101:1250,102:1350,103:1400,104:1500,105:1600,106:1850}";
    // On this floor and the next, each level begins above the dearest price of the level before,
    // as with 1800 for 206 here and 1900 for 201 at level 2.
    std::string Floor2Level1LocalUpgradePriceList = "{201:500,202:800,203:1100,204:1400,205:1600,206:1800}";
    std::string Floor2Level2LocalUpgradePriceList = "{201:1900,202:2100,203:2400,204:2600,205:2800,206:3200}";
    std::string Floor2Level3LocalUpgradePriceList = "{201:3300,202:3700,203:4100,204:4400,205:4800,206:5200}";
    std::string Floor2Level4LocalUpgradePriceList = "{201:5300,202:5600,203:5900,204:6100,205:6400,206:6900}";
    std::string Floor2Level5LocalUpgradePriceList = "{201:7000,202:7500,203:8000,204:8500,205:9000,206:9300}";
    std::string Floor3Level1LocalUpgradePriceList = "{301:500,302:700,303:800,304:1100,305:1400,306:1600}";
    std::string Floor3Level2LocalUpgradePriceList = "{301:1700,302:2000,303:2300,304:2600,305:2900,306:3300}";
    std::string Floor3Level3LocalUpgradePriceList = "{301:3400,302:4000,303:4600,304:5200,305:5800,306:6300}";
    std::string Floor3Level4LocalUpgradePriceList = "{301:6400,302:6800,303:7500,304:8000,305:8500,306:8900}";
    std::string Floor3Level5LocalUpgradePriceList = "{301:9000,302:9500,303:10000,304:10500,305:11000,306:11700}";
    std::string Floor4Level1LocalUpgradePriceList = "{401:1000,402:1300,403:1600,404:1900,405:2000,406:2150}";
    std::string Floor4Level2LocalUpgradePriceList = "{401:3400,402:3800,403:4100,404:4500,405:5000,406:5500}";
    std::string Floor4Level3LocalUpgradePriceList = "{401:5600,402:6200,403:6800,404:7400,405:8000,406:8400}";
    std::string Floor4Level4LocalUpgradePriceList = "{401:8500,402:8800,403:9100,404:9400,405:9800,406:10200}";
    // Begins at 10000, below the 10200 of 406 at level 4, although every single upgrade still
    // grows dearer with each level.
    std::string Floor4Level5LocalUpgradePriceList = "{401:10000,402:11500,403:13000,404:14500,405:16000,406:16500}";

    /// The upgrade cards improve only the player.
    bool separateUpgrades() const { return SeparateWorkersAndPlayerUpgrades == 1; }
    /// The floors have their worker-upgrade stations: at any value but 0, while the cards keep to the player at 1 only.
    bool localUpgradeStations() const { return SeparateWorkersAndPlayerUpgrades != 0; }

    /// The text tunable of that name, for the families that differ by floor and level; empty when there is none.
    std::string Document(std::string_view name) const;

    /// Calls `visit(name, field)` for every tunable.
    template <class Visit>
    void ForEachField(Visit&& visit) {
        // Passes the fields as writable references, so a visitor can overwrite the defaults by
        // name.
        VisitFields(*this, visit);
    }
    template <class Visit>
    void ForEachField(Visit&& visit) const {
        // The same walk with const fields, for visitors that only read, such as the one in
        // Document.
        VisitFields(*this, visit);
    }

private:
    // Self is deduced as const or non-const from the caller, so a single list serves both
    // overloads.
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit&& visit) {
// Turns one identifier into both arguments: RatePopUpAtLevel becomes visit("RatePopUpAtLevel",
// self.RatePopUpAtLevel). The name and the field cannot drift apart, and renaming a field also
// renames it for remote documents.
#define VELMORA_FIELD(name) visit(#name, self.name)
        VELMORA_FIELD(RatePopUpAtLevel);
        VELMORA_FIELD(InterstitialFromLevel);
        VELMORA_FIELD(InterstitialBonusSum);
        VELMORA_FIELD(ActivateInterstitialTimer);
        VELMORA_FIELD(AfkInterstitialShowTime);
        VELMORA_FIELD(InterstitialShowFromCollectedMoney);
        // The one float among integers and texts. A visitor must compile for all three types, even
        // if it acts on just one.
        VELMORA_FIELD(VideoBagRewardCostMultiplaier);
        VELMORA_FIELD(VideoBagRewardShowTime);
        VELMORA_FIELD(VideoBagMinimumCost);
        VELMORA_FIELD(VideoBagMaximumCost);
        VELMORA_FIELD(VideoBagMaximumCostActivationIndex);
        VELMORA_FIELD(ActivateUIRewardButton);
        VELMORA_FIELD(UIRewardShowDelayTime);
        VELMORA_FIELD(UIRewardDisapearTime);
        VELMORA_FIELD(ActivateLowerVideoBadCost);
        // The first of the texts. Document compares names only with fields of this type, so asking
        // it for a number's name yields an empty string.
        VELMORA_FIELD(LowerVideoBagCostProcent);
        VELMORA_FIELD(UpgradePanelAdRewardFromLevel);
        VELMORA_FIELD(StarterPackMoneyCount);
        VELMORA_FIELD(StarterPackTicketCount);
        VELMORA_FIELD(StarterPackGemCount);
        VELMORA_FIELD(StarterPackFirstShow);
        VELMORA_FIELD(StartedPackFromLevel);
        VELMORA_FIELD(m_StartedPackShowTime);
        VELMORA_FIELD(CashOfferMoneyMultiplaier);
        VELMORA_FIELD(CashOfferMinMoneySum);
        VELMORA_FIELD(m_CashOfferShowTime);
        VELMORA_FIELD(m_CashOfferDelayTime);
        VELMORA_FIELD(SpetcialOfferWorldPanelActivate);
        VELMORA_FIELD(SpecialOfferCloseButtonDelayTime);
        VELMORA_FIELD(SpecialOfferDefaultDelayTime);
        VELMORA_FIELD(SpecialOfferSpeedBoost);
        VELMORA_FIELD(specialOfferMagnet);
        VELMORA_FIELD(ActivateAllOffers);
        VELMORA_FIELD(WelcomeBackOfferCashBagMultiplaier);
        VELMORA_FIELD(WelcomeBackOfferTicketCount);
        VELMORA_FIELD(WelcomeBackOfferDelayTime);
        VELMORA_FIELD(WelcomeBackOfferActiveTime);
        VELMORA_FIELD(NewFloorOfferCashBagMultiplaier);
        VELMORA_FIELD(NewFloorOfferTicketCount);
        VELMORA_FIELD(NewFloorOfferActiveTime);
        VELMORA_FIELD(HapticDisabledByDefault);
        VELMORA_FIELD(dynamic_quality);
        VELMORA_FIELD(ActivateDebug);
        VELMORA_FIELD(ActivateUpgradePanel);
        VELMORA_FIELD(SeparateWorkersAndPlayerUpgrades);
        VELMORA_FIELD(LocalUpgradeCashAdDelayTime);
        VELMORA_FIELD(ActivateTaskManager);
        VELMORA_FIELD(ActivateAdBanners);
        VELMORA_FIELD(EmergencyCallEventDuration);
        VELMORA_FIELD(EmergencyCallEventDelayTime);
        VELMORA_FIELD(EmergencyCallEventCashMinimumMilestoneSums);
        VELMORA_FIELD(EmergencyCallEventCashBagMultiplaiers);
        VELMORA_FIELD(EmergencyCallEventMilestonesFloor1);
        VELMORA_FIELD(EmergencyCallCashBagMultiplaiersFloor1);
        VELMORA_FIELD(EmergencyCallCashMaxSumFloor1);
        VELMORA_FIELD(EmergencyCallEventMilestonesFloor2);
        VELMORA_FIELD(EmergencyCallCashBagMultiplaiersFloor2);
        VELMORA_FIELD(EmergencyCallCashMaxSumFloor2);
        VELMORA_FIELD(EmergencyCallEventMilestonesFloor3);
        VELMORA_FIELD(EmergencyCallCashBagMultiplaiersFloor3);
        VELMORA_FIELD(EmergencyCallCashMaxSumFloor3);
        VELMORA_FIELD(EmergencyCallEventMilestonesFloor4);
        VELMORA_FIELD(EmergencyCallCashBagMultiplaiersFloor4);
        VELMORA_FIELD(EmergencyCallCashMaxSumFloor4);
        VELMORA_FIELD(RushHourDuration);
        VELMORA_FIELD(RushHourTicketCount);
        VELMORA_FIELD(RushHourCashBagMultiplaier);
        VELMORA_FIELD(Floor1ProgressionPriceList);
        VELMORA_FIELD(Floor2ProgressionPriceList);
        VELMORA_FIELD(Floor3ProgressionPriceList);
        VELMORA_FIELD(Floor4ProgressionPriceList);
        VELMORA_FIELD(Floor1AdBannerActivationList);
        VELMORA_FIELD(Floor2AdBannerActivationList);
        VELMORA_FIELD(Floor3AdBannerActivationList);
        VELMORA_FIELD(Floor4AdBannerActivationList);
        // Names in this family follow one pattern, so a caller can put together
        // "Floor3Level2LocalUpgradePriceList" from a floor and a level and pass it to Document.
        // The spelling has to match exactly, since a miss gives an empty text and no error.
        VELMORA_FIELD(Floor1Level1LocalUpgradePriceList);
        VELMORA_FIELD(Floor1Level2LocalUpgradePriceList);
        VELMORA_FIELD(Floor1Level3LocalUpgradePriceList);
        VELMORA_FIELD(Floor1Level4LocalUpgradePriceList);
        VELMORA_FIELD(Floor1Level5LocalUpgradePriceList);
        VELMORA_FIELD(Floor2Level1LocalUpgradePriceList);
        VELMORA_FIELD(Floor2Level2LocalUpgradePriceList);
        VELMORA_FIELD(Floor2Level3LocalUpgradePriceList);
        VELMORA_FIELD(Floor2Level4LocalUpgradePriceList);
        VELMORA_FIELD(Floor2Level5LocalUpgradePriceList);
        VELMORA_FIELD(Floor3Level1LocalUpgradePriceList);
        VELMORA_FIELD(Floor3Level2LocalUpgradePriceList);
        VELMORA_FIELD(Floor3Level3LocalUpgradePriceList);
        VELMORA_FIELD(Floor3Level4LocalUpgradePriceList);
        VELMORA_FIELD(Floor3Level5LocalUpgradePriceList);
        VELMORA_FIELD(Floor4Level1LocalUpgradePriceList);
        VELMORA_FIELD(Floor4Level2LocalUpgradePriceList);
        VELMORA_FIELD(Floor4Level3LocalUpgradePriceList);
        VELMORA_FIELD(Floor4Level4LocalUpgradePriceList);
        // A new tunable needs a line in this list as well as its declaration. Without one it
        // compiles and keeps its default, but neither ForEachField nor Document can reach it.
        VELMORA_FIELD(Floor4Level5LocalUpgradePriceList);
#undef VELMORA_FIELD
    }
};

/// The tunables in force: the defaults until the publisher has applied a configuration document.
const TessarkConfig& Tunables();

}  // namespace velmora
