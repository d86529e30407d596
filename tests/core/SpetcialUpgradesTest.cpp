/*
 * Drives the boosts end to end on a small floor built in code: an offer opens through the manager,
 * a panel button takes it, and the ride, the HUD row, the catalogue record and the saved string
 * are checked. BuildFloor creates and wires the parts, and the fixture loads it as a scene with a
 * clock the test controls. Begin prepares a run, and Start must follow before the lookup helpers
 * find anything. Restart carries just the manager's saved entry into a new engine, which shows
 * what a boost keeps between runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "core/progression/IUnlock.h"
#include "core/progression/UnlockableItem.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/boosts/RestoreSpetcialUpgrade.h"
#include "core/upgrades/boosts/SpetcialUpgradeButtons.h"
#include "core/upgrades/boosts/SpetcialUpgradeObject.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"
#include "core/upgrades/boosts/SpetcialUpgradesPanels.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/purchases/Purchases.h"
#include "presentation/widgets/UITextTimer.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"
#include "services/publisher/OrvelinRemoteConfig.h"
#include "services/publisher/OrvelinRemoteJSONConfig.h"
#include "support/GameState.h"

namespace velmora {
namespace {

using Type = SpetcialUpgradeType;
using Data = SpetcialUpgradeDatabase::SpetcialUpgradeData;
using Scope = SpetcialUpgrade::UpgradeScopeType;

constexpr double kFrame = 1.0 / 60;
// Server time in seconds at which a run begins by default; activation stamps are compared with it.
constexpr int kStart = 1'000'000;
// The two lengths differ so that the time left tells which kind of offer was taken: 60 shows as
// "60 sec", 600 as "10 min".
constexpr int kFreeSeconds = 60;
constexpr int kAdSeconds = 600;

/// A time server that answers with the time it is set to, or fails while it has none.
class Clock final : public HttpClient {
public:
    // Calls done before returning, so a request is settled without a frame in between.
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override {
        if (!time) return done({.status = 500});
        // Doubled braces are literal ones in a format string, so 1000000 gives {"ts_int":1000000}.
        done({.status = HttpResponse::kOk, .body = fmt::format(R"({{"ts_int":{}}})", *time)});
    }
    std::optional<int> time;
};

/// The progression step that opens the spot.
class Step final : public Component, public IUnlock {
public:
    bool IsUnlcokedArea() const override { return bought; }
    void UnlockObject() override {}
    void DebugUnlockObject() override {}
    void ActivatePurchare(int /*cost*/, bool /*onStart*/) override {}
    // The unlocking methods above do nothing, so this flag alone decides what the step reports.
    bool bought = true;
};

Data Boost(Type type, std::string name) {
    // Fields not named here, such as the stage and the activation stamp, keep their defaults.
    return {.m_SpetcialUpgradeType = type,
            .m_SpetcialUpgradeDataName = std::move(name),
            .m_SpetcialUpgradeActivationTime = kFreeSeconds,
            .m_SpetcialUpgradeAfterAdsActivationTime = kAdSeconds};
}

// Fills one offer view. The free and the reward view both go through here, so they have the same
// children and differ in their panel's name and the member they are stored in.
void AddView(GameObject& parent, const char* name, SpetcialUpgradesPanels::View& view) {
    GameObject& panel = parent.AddChild(name);
    view.m_Panel = panel;
    view.m_Card = panel.AddChild("Card");
    view.m_Header = panel.AddChild("Header").AddComponent<ui::Text>();
    view.m_Description = panel.AddChild("Description").AddComponent<ui::Text>();
    view.m_Icon = panel.AddChild("Icon").AddComponent<ui::Image>();
    view.m_TimeText = panel.AddChild("Time").AddComponent<ui::Text>();
    view.m_CloseButton = panel.AddChild("Close");
}

/// A floor with the boosts' holder on the player, the manager, its panels and HUD rows, and one spot whose step is
/// bought.
void BuildFloor(GameObject& root) {
    AddGameState(root);
    SpetcialUpgradeDatabase& catalogue = SpetcialUpgradeDatabase::Shared();
    // Filled only when empty, so a test can put its own records in before Start and have them
    // kept.
    if (catalogue.m_SpetcialUpgradeData.empty()) {
        catalogue.m_SpetcialUpgradeData = {Boost(Type::Scooter, "Scooter"), Boost(Type::RollerSkates, "Skates"),
                                           Boost(Type::Magnet, "Magnet")};
    }

    GameObject& player = root.AddChild("Player");
    auto& holder = player.AddComponent<SpetcialUpgrades>();
    holder.m_ParticalSystem = player.AddComponent<ParticleSystem>();
    // Scooter and skates share the Movement scope while the magnet has another; the one-ride test
    // expects the skates to replace the scooter.
    for (const auto& [type, scope, name] : {std::tuple{Type::Scooter, Scope::Movement, "ScooterRide"},
                                            std::tuple{Type::RollerSkates, Scope::Movement, "SkatesRide"},
                                            std::tuple{Type::Magnet, Scope::Other, "MagnetGadget"}}) {
        GameObject& vehicle = player.AddChild(name);
        // Vehicles start switched off, because Riding() reads this very state to tell whether a
        // boost is on.
        vehicle.SetActive(false);
        holder.m_SpetcialUpgrades.push_back(
            {.m_UpgradeType = type, .m_UpgradeScopteType = scope, .m_SpetcialObject = vehicle});
    }

    GameObject& screen = root.AddChild("Panels");
    auto& panels = screen.AddComponent<SpetcialUpgradesPanels>();
    AddView(screen, "Free", panels.m_Free);
    AddView(screen, "Reward", panels.m_Reward);
    panels.m_Background = screen.AddChild("Backdrop").AddComponent<ui::CanvasGroup>();
    panels.m_FreeButton = screen.AddChild("FreeButton");
    panels.m_BuyButton = screen.AddChild("BuyButton");
    panels.m_PriceText = screen.AddChild("Price").AddComponent<ui::Text>();
    panels.m_WatchAdHolder = screen.AddChild("WatchAd");
    panels.m_WatchAdButton = panels.m_WatchAdHolder->AddChild("Button");

    GameObject& sign = root.AddChild("WorldPanel");
    auto& world = sign.AddComponent<SpetcialUpgradeWorldPanel>();
    // The component sits on the outer object and its widgets under this child, so the sign can be
    // hidden without switching off the component's own object.
    world.m_Panel = sign.AddChild("Sign");
    world.m_Header = world.m_Panel->AddChild("Header").AddComponent<ui::Text>();
    world.m_Image = world.m_Panel->AddChild("Image").AddComponent<ui::Image>();
    world.m_TimerText = world.m_Panel->AddChild("Timer").AddComponent<ui::Text>();
    world.m_PriceText = world.m_Panel->AddChild("Price").AddComponent<ui::Text>();
    world.m_FreeButton = world.m_Panel->AddChild("Free");
    world.m_WatchAdButton = world.m_Panel->AddChild("WatchAd");
    world.m_BuyButton = world.m_Panel->AddChild("Buy");

    GameObject& hud = root.AddChild("BoostButtons");
    auto& buttons = hud.AddComponent<SpetcialUpgradeButtons>();
    for (const auto& [type, scope] :
         {std::pair{Type::Scooter, Scope::Movement}, std::pair{Type::RollerSkates, Scope::Movement},
          std::pair{Type::Magnet, Scope::Other}}) {
        GameObject& countdown = hud.AddChild("Countdown");
        auto& timer = countdown.AddComponent<UITextTimer>();
        timer.buttonLabel = countdown.AddComponent<ui::Text>();
        // Off until a boost runs; the tests read this object's state to learn whether a countdown
        // is showing.
        countdown.SetActive(false);
        auto& timeUp = countdown.AddComponent<SpetcialUpgradeTimerEvent>();
        timeUp.m_SpetcialUpgradeType = type;
        timeUp.m_SpetcialUpgradeButtons = buttons;
        // Links the end of the countdown to the end of the boost: when the timer runs out, the
        // handler on the same object is called, and its type says which boost to stop.
        timer.OnTimerUp.Subscribe(timeUp, &SpetcialUpgradeTimerEvent::DisableSpetcialUpgrade);
        GameObject& switchObject = hud.AddChild("Switch");
        auto& toggle = switchObject.AddComponent<SpetcialUpgradeButton>();
        toggle.m_SpetcialUpgradeButton = buttons;
        toggle.m_SpetcialUpgradeType = type;
        switchObject.SetActive(false);
        // The reference points into the vector, so it is used within this pass only; the next
        // emplace_back may move the rows.
        SpetcialUpgradeButtons::SpetcialUpgradeButtonList& row = buttons.m_SpetcialUpgradeButton.emplace_back();
        row.m_SpetcialUpgradeType = type;
        row.m_UpgradeScopeType = scope;
        // m_TimerButton is the countdown object, while m_Button below is the on and off switch.
        row.m_TimerButton = countdown;
        row.m_Button = toggle;
        row.m_UiTextTimer = timer;
    }

    GameObject& stepObject = root.AddChild("Step");
    stepObject.AddComponent<Step>();
    auto& step = stepObject.AddComponent<UnlockableItem>();
    GameObject& spotObject = root.AddChild("Spot");
    auto& spot = spotObject.AddComponent<SpetcialUpgradeObject>();
    GameObject& model = spotObject.AddChild("Model");
    spot.m_MeshFilteSpetcialObject = model.AddComponent<MeshRenderer>();
    spot.m_SpetcialUpgradeObject = model;
    spot.m_Collider = spotObject.AddComponent<BoxCollider>(Vec3(1));
    spot.m_UnlockableItem = step;
    spot.m_WorldPanelPosition = spotObject.AddChild("PanelAnchor");

    // The manager is wired last because it refers to the spot, panels, sign and HUD made above.
    GameObject& managerObject = root.AddChild("Boosts");
    // Saved() and Restart read the store under this same constant, so the entity has to use it
    // too.
    managerObject.AddComponent<SaveableEntity>(SpetcialUpgradesManager::kSaveIdentifier);
    auto& manager = managerObject.AddComponent<SpetcialUpgradesManager>();
    manager.m_SpetcialUpgradeObjects = {spot};
    manager.m_SpetcialUpgradePanel = panels;
    manager.m_SpetcialUpgradeWorldPanel = world;
    manager.m_SpetcialUpgradeButtons = buttons;
}

/// Runs of the application, each a fresh start on what the last one saved.
class SpetcialUpgradesTest : public testing::Test {
protected:
    // Prepares a default run so most tests can go straight to Start; a test that needs another
    // clock or save calls Begin again, which discards this engine.
    SpetcialUpgradesTest() { Begin({}, kStart); }

    void Begin(const std::map<std::string, std::string>& saved, std::optional<int> serverTime) {
        // The old engine is gone before the new one is made, so two never exist at once. The
        // scene, the clock and the saved entries are then put in place ahead of Start, which loads
        // the floor.
        engine.reset();
        engine.emplace();
        Scenes::Register("1_Floor", BuildFloor);
        clock = std::make_shared<Clock>();
        clock->time = serverTime;
        // The fixture keeps its own pointer to the clock, so a test can change the time or make it
        // fail in the middle of a run.
        Platform::Get().timeService = clock;
        for (const auto& [key, value] : saved) Store().SetString(key, value);
    }

    void Start() {
        Scenes::LoadNow("1_Floor");
        // Set once the floor is loaded, since the instance is used right away. The ad tests then
        // expect the reward a few frames after the button, with no ad provider set up here.
        GameManager::Instance()->m_IsRewardVideoDisable = true;
        // Asks for the time before the first frames, so a working clock can be known when the
        // manager updates.
        ServerTime::Get();
        Play(0.1);
    }

    /// Quits, and starts again later on the server's clock.
    void Restart(std::optional<int> serverTime) {
        Store().Flush();
        // The entry is copied out first because Begin destroys the engine. Other keys are not
        // carried over, and without a saved entry the next run starts on an empty map.
        std::map<std::string, std::string> saved;
        if (Store().HasKey(SpetcialUpgradesManager::kSaveIdentifier)) {
            saved[SpetcialUpgradesManager::kSaveIdentifier] =
                Store().GetString(SpetcialUpgradesManager::kSaveIdentifier);
        }
        Begin(saved, serverTime);
        Start();
    }

    void Play(double seconds) {
        // Runs whole frames, rounding up: Play(kFrame) gives exactly one step, and Play(0.3) about
        // eighteen.
        for (double time = 0; time < seconds; time += kFrame) engine->Step(kFrame);
    }

    /// The player meets the spot and takes the first offer of that panel.
    void TakeAtSpot(const std::function<void(SpetcialUpgradesPanels&)>& press) {
        // Opens the offer for whatever boost the spot shows at this moment; press then picks the
        // panel's button, and the frames after it let the ride start.
        manager().ActivateSpetcialUiPanel(spot().ReturnSpetcialUpgradeType(), &spot());
        press(panels());
        Play(0.3);
    }

    // These helpers look the object up on each call, since a restart replaces the whole floor and
    // a kept reference would dangle. They dereference the result, so the floor must be loaded.
    static SpetcialUpgradesManager& manager() { return *FindObject<SpetcialUpgradesManager>(); }
    static SpetcialUpgradesPanels& panels() { return *FindObject<SpetcialUpgradesPanels>(); }
    static SpetcialUpgradeObject& spot() { return *FindObject<SpetcialUpgradeObject>(); }
    static SpetcialUpgradeButtons& buttons() { return *FindObject<SpetcialUpgradeButtons>(); }
    // The type must be in the catalogue, as the result is dereferenced; the tunables test leaves
    // the skates out.
    static Data& record(Type type) { return *SpetcialUpgradeDatabase::Shared().ReturnSpetcialUpgrade(type); }
    static bool Riding(const char* vehicle) {
        for (const SpetcialUpgrade& boost : SpetcialUpgrades::Instance()->m_SpetcialUpgrades) {
            if (boost.m_SpetcialObject->name() == vehicle) return boost.m_SpetcialObject->activeSelf();
        }
        // An unknown name also reads as not riding, so the names passed in must match those in
        // BuildFloor.
        return false;
    }
    static SpetcialUpgradeButtons::SpetcialUpgradeButtonList& row(Type type) { return *buttons().Row(type); }
    static std::string Saved() { return Store().GetString(SpetcialUpgradesManager::kSaveIdentifier); }

    // An optional lets Begin end one run's engine and build the next in the same place.
    std::optional<Engine> engine;
    std::shared_ptr<Clock> clock;
};

TEST_F(SpetcialUpgradesTest, TheFirstSpotShowsTheScooterFreeThenForAnAd) {
    Start();
    ASSERT_TRUE(spot().IsShowingBoost());
    EXPECT_EQ(spot().ReturnSpetcialUpgradeType(), Type::Scooter);
    // Appearing at the spot is not enough: the answer is false until the panel has opened and true
    // from then on.
    EXPECT_FALSE(manager().IsSpetcialUpgradeFirstTimeShow(Type::Scooter));

    manager().ActivateSpetcialUiPanel(Type::Scooter, &spot());
    EXPECT_TRUE(panels().m_Free.m_Panel->activeSelf());
    EXPECT_EQ(panels().m_Free.m_TimeText->text(), "60 sec");
    EXPECT_TRUE(manager().IsSpetcialUpgradeFirstTimeShow(Type::Scooter));
    panels().FreeSpetcialUpgrade();
    // Panel and spot empty at the button press itself, while the ride is checked after some
    // frames.
    EXPECT_FALSE(panels().IsShown());
    EXPECT_FALSE(spot().IsShowingBoost());
    Play(0.3);

    EXPECT_TRUE(Riding("ScooterRide"));
    // Taking the free offer moves the record on to the ad stage, so the free ride is given once.
    EXPECT_EQ(record(Type::Scooter).m_ActivationIndex, SpetcialUpgradeDatabase::kAdStage);
    // The offer is taken about a tenth of a second into the run, so the server time still reads
    // kStart.
    EXPECT_EQ(record(Type::Scooter).m_ActivationTime, kStart);
    EXPECT_TRUE(row(Type::Scooter).m_TimerButton->activeSelf());
    EXPECT_EQ(row(Type::Scooter).m_UiTextTimer->GetTimeLeft(), kFreeSeconds);

    // The next offer of the scooter asks for an ad, and lasts ten minutes.
    record(Type::Scooter).m_IsActive = false;
    // With no spot given, the manager opens the offer for a type directly, whatever the spot
    // shows.
    manager().ActivateSpetcialUiPanel(Type::Scooter, nullptr);
    EXPECT_TRUE(panels().m_Reward.m_Panel->activeSelf());
    EXPECT_EQ(panels().m_Reward.m_TimeText->text(), "10 min");
    EXPECT_EQ(panels().m_PriceText->text(), "$0.99");
    panels().WatchAdForSpetcialUpgrade();
    Play(0.3);
    EXPECT_EQ(row(Type::Scooter).m_UiTextTimer->GetTimeLeft(), kAdSeconds);
    // The previous index now holds the ad stage, the one this second take was made from.
    EXPECT_EQ(record(Type::Scooter).m_ActivationPreviuosIndex, SpetcialUpgradeDatabase::kAdStage);
}

TEST_F(SpetcialUpgradesTest, ATimedBoostCountsOnWhileTheGameIsClosed) {
    const struct {
        int closedSeconds;
        bool stillOn;
        int left;
    } cases[] = {{30, true, 30}, {120, false, 0}};
    for (const auto& run : cases) {
        // Each case begins with nothing saved, so the scooter is offered free again.
        Begin({}, kStart);
        Start();
        TakeAtSpot([](SpetcialUpgradesPanels& shown) { shown.FreeSpetcialUpgrade(); });
        Restart(kStart + run.closedSeconds);
        EXPECT_EQ(record(Type::Scooter).m_IsActive, run.stillOn) << run.closedSeconds;
        EXPECT_EQ(Riding("ScooterRide"), run.stillOn) << run.closedSeconds;
        EXPECT_EQ(row(Type::Scooter).m_TimerButton->activeSelf(), run.stillOn) << run.closedSeconds;
        if (run.stillOn) {
            EXPECT_EQ(row(Type::Scooter).m_UiTextTimer->GetTimeLeft(), run.left);
        } else {
            // A boost that ran out while closed is written back as ended. Keys are the record's
            // name with the field name joined on, as in "Scooter" and "activation_time".
            EXPECT_NE(Saved().find(R"("Scooteractivation_time":"0")"), std::string::npos) << Saved();
            EXPECT_NE(Saved().find(R"("Scooteris_selected":"False")"), std::string::npos) << Saved();
        }
    }
}

TEST_F(SpetcialUpgradesTest, AColdStartNeverStampsAnUnknownTimeNorEndsARunningBoost) {
    // Without a time the clock answers with status 500, so the server time stays unknown.
    Begin({}, std::nullopt);
    Start();
    TakeAtSpot([](SpetcialUpgradesPanels& shown) { shown.FreeSpetcialUpgrade(); });
    EXPECT_TRUE(Riding("ScooterRide"));
    EXPECT_EQ(record(Type::Scooter).m_ActivationTime, 0) << "no stamp before the clock is known";
    clock->time = kStart;
    // Long enough for a new request to be made after the failed one; the assertion below stops the
    // test if the time is still missing.
    Play(15);
    ASSERT_TRUE(ServerTime::IsFresh());
    // At least kStart and not exactly it, because seconds may pass between the answer and the
    // stamp.
    EXPECT_GE(record(Type::Scooter).m_ActivationTime, kStart);
    const int stamp = record(Type::Scooter).m_ActivationTime;

    // Started again without a clock: the boost waits, on record, until the time is known.
    Restart(std::nullopt);
    Play(1);
    EXPECT_TRUE(record(Type::Scooter).m_IsActive);
    EXPECT_EQ(record(Type::Scooter).m_ActivationTime, stamp);
    // -1 is what ServerTime reports while the time is unknown, and it must not end up in the save
    // as a stamp.
    EXPECT_EQ(Saved().find("-1"), std::string::npos) << Saved();
    // Twenty of the 60 seconds are used up by this time, so about 40 should remain.
    clock->time = stamp + 20;
    while (!ServerTime::IsFresh()) Play(kFrame);
    // One more frame lets the manager act on the time that has just become known.
    Play(kFrame);
    EXPECT_TRUE(Riding("ScooterRide"));
    EXPECT_NEAR(row(Type::Scooter).m_UiTextTimer->GetTimeLeft(), kFreeSeconds - 20, 1);
}

TEST_F(SpetcialUpgradesTest, ABoughtBoostIsSavedAtOnceAndStaysBought) {
    Start();
    // The record is moved past the free stage by hand, so that the offer opened is the one that
    // carries a price.
    record(Type::Scooter).m_ActivationIndex = SpetcialUpgradeDatabase::kAdStage;
    manager().ActivateSpetcialUiPanel(Type::Scooter, &spot());
    EXPECT_EQ(SpetcialOfferPanel::ReturnPurchasesString(Type::Scooter), Purchases::SPEED_BOOST_OFFER);
    // What the buy button does once the store confirms.
    manager().m_ActivateSpetcialUpgrade.Raise(SpetcialUpgradeDatabase::kBoughtStage);
    // No frame has run since the event was raised, so the save has to happen inside it.
    EXPECT_NE(Saved().find(R"("Scooterindex":"2")"), std::string::npos) << "saved before the ride starts: " << Saved();
    Play(0.3);
    EXPECT_TRUE(Riding("ScooterRide"));
    // A bought ride has no end to count down to, so its row shows the switch in place of the
    // timer.
    EXPECT_FALSE(row(Type::Scooter).m_TimerButton->activeSelf());
    ASSERT_TRUE(row(Type::Scooter).m_Button->gameObject().activeSelf());

    // The ride's switch turns it off and on again.
    row(Type::Scooter).m_Button->ActivateSpetcialUpgrade();
    EXPECT_FALSE(Riding("ScooterRide"));
    // The same call works both ways, and the ride follows at once without a frame in between.
    row(Type::Scooter).m_Button->ActivateSpetcialUpgrade();
    EXPECT_TRUE(Riding("ScooterRide"));

    // Neither an older record nor the store-offer button lowers it.
    manager().RestoreState([&] {
        SaveState state;
        // Index 1 is below the bought stage, stored as 2, and the unselected flag would also
        // switch the ride off if it were taken over.
        state.Set("Scooterindex", 1);
        state.Set("Scooteris_selected", false);
        return state;
    }());
    manager().m_ActivateSpetcialUpgradeAppleOfferButton.Raise(Type::Scooter);
    EXPECT_TRUE(record(Type::Scooter).bought());
    // 10,000 seconds is far beyond both timed lengths, so a ride still on cannot be a timed one.
    Restart(kStart + 10'000);
    EXPECT_TRUE(record(Type::Scooter).bought());
    EXPECT_TRUE(Riding("ScooterRide"));
}

TEST_F(SpetcialUpgradesTest, TheStoresDeliveryOfTheMagnetKeepsItOnWithoutCountdownOrSwitch) {
    Start();
    // This path uses neither panel nor spot, and the save and the gadget are checked before any
    // frame runs.
    RestoreSpetcialUpgrade::Instance()->RestorePurchase(Type::Magnet);
    EXPECT_NE(Saved().find(R"("Magnetindex":"2")"), std::string::npos) << Saved();
    EXPECT_TRUE(Riding("MagnetGadget"));
    EXPECT_FALSE(row(Type::Magnet).m_TimerButton->activeSelf());
    // Unlike the bought scooter, the magnet gets no switch, so neither half of its row is shown.
    EXPECT_FALSE(row(Type::Magnet).m_Button->gameObject().activeSelf());
    Restart(kStart + 100'000);
    EXPECT_TRUE(Riding("MagnetGadget"));
}

TEST_F(SpetcialUpgradesTest, OneRideAtATime) {
    Start();
    TakeAtSpot([](SpetcialUpgradesPanels& shown) { shown.FreeSpetcialUpgrade(); });
    ASSERT_TRUE(Riding("ScooterRide"));
    // The spot went empty when the scooter was taken, so the skates are offered directly through
    // the manager.
    manager().ActivateSpetcialUiPanel(Type::RollerSkates, nullptr);
    panels().FreeSpetcialUpgrade();
    Play(0.3);
    EXPECT_TRUE(Riding("SkatesRide"));
    EXPECT_FALSE(Riding("ScooterRide"));
    EXPECT_FALSE(row(Type::Scooter).m_TimerButton->activeSelf());
    EXPECT_TRUE(row(Type::RollerSkates).m_TimerButton->activeSelf());
    // The replaced ride ends on record too, not just on screen, even though its 60 seconds were
    // not over.
    EXPECT_FALSE(record(Type::Scooter).m_IsActive);

    // The skates' second take is for an ad.
    record(Type::RollerSkates).m_IsActive = false;
    // The first take used up the free stage, so this opens the ad offer.
    manager().ActivateSpetcialUiPanel(Type::RollerSkates, nullptr);
    EXPECT_FALSE(panels().m_BuyButton->gameObject().activeSelf()) << "the skates are not sold";
    panels().WatchAdForSpetcialUpgrade();
    Play(0.3);
    EXPECT_EQ(row(Type::RollerSkates).m_UiTextTimer->GetTimeLeft(), kAdSeconds);
    // An unsold type maps to an empty purchase name.
    EXPECT_EQ(SpetcialOfferPanel::ReturnPurchasesString(Type::RollerSkates), "");
}

TEST_F(SpetcialUpgradesTest, TheTunablesWithdrawTheMagnetUnlessBought) {
    const struct {
        const char* document;
        bool bought, offered;
    } cases[] = {
        {R"({"game_config":{"specialOfferMagnet":0,"SpecialOfferSpeedBoost":0}})", false, false},
        {R"({"game_config":{"specialOfferMagnet":0,"SpecialOfferSpeedBoost":0}})", true, false},
        {R"({"game_config":{"specialOfferMagnet":1,"SpecialOfferSpeedBoost":0}})", false, true},
    };
    for (const auto& run : cases) {
        Begin({}, kStart);
        // The document goes in after Begin, which makes a new engine, and before Start, so that it
        // is there when the floor loads.
        OrvelinRemoteConfig::Get().document() = OrvelinRemoteJSONConfig::Parse(run.document);
        // Without the skates, the catalogue holds just the two boosts this document has settings
        // for. BuildFloor keeps it because it is not empty.
        SpetcialUpgradeDatabase::Shared().m_SpetcialUpgradeData = {Boost(Type::Scooter, "Scooter"),
                                                                   Boost(Type::Magnet, "Magnet")};
        if (run.bought) record(Type::Magnet).m_ActivationIndex = SpetcialUpgradeDatabase::kBoughtStage;
        Start();
        // Withdrawn only when neither offered nor bought: the first case gives true, the bought
        // one false and the offered one false.
        EXPECT_EQ(record(Type::Magnet).m_DisableOffer, !run.offered && !run.bought) << run.document;
        // A bought magnet is not withdrawn, yet the spot has nothing to show, since the scooter is
        // turned off as well.
        EXPECT_EQ(spot().IsShowingBoost(), run.offered) << run.document;
        if (run.offered) {
            EXPECT_EQ(spot().ReturnSpetcialUpgradeType(), Type::Magnet);
        }
    }
}

TEST_F(SpetcialUpgradesTest, TheCountdownRunningOutEndsTheRideAndSavesIt) {
    Start();
    TakeAtSpot([](SpetcialUpgradesPanels& shown) { shown.FreeSpetcialUpgrade(); });
    // With the 0.3 seconds played in TakeAtSpot this comes to about 58.3, just short of the end;
    // the three seconds after it go past 60.
    Play(kFreeSeconds - 2);
    EXPECT_TRUE(Riding("ScooterRide"));
    Play(3);
    EXPECT_FALSE(Riding("ScooterRide"));
    EXPECT_FALSE(row(Type::Scooter).m_TimerButton->activeSelf());
    EXPECT_NE(Saved().find(R"("Scooteris_selected":"False")"), std::string::npos) << Saved();
    // Running out does not bring the free offer back; the next one is still for an ad.
    EXPECT_EQ(record(Type::Scooter).m_ActivationIndex, SpetcialUpgradeDatabase::kAdStage);
}

TEST_F(SpetcialUpgradesTest, ClosingTheOfferEmptiesTheSpotForThreeMinutes) {
    Start();
    manager().ActivateSpetcialUiPanel(Type::Scooter, &spot());
    panels().DiActivatePanel();
    EXPECT_FALSE(panels().IsShown());
    EXPECT_FALSE(spot().IsShowingBoost());
    // Closing starts the spot's wait, whose length comes from the tunables; the cast matches the
    // float the spot keeps.
    EXPECT_FLOAT_EQ(spot().time, static_cast<float>(Tunables().SpecialOfferCloseButtonDelayTime));
    EXPECT_FALSE(manager().IsPanelActivated());
    // The wait still left is read here, and one second is added so the spot has time to fill
    // again.
    Play(spot().time + 1);
    EXPECT_TRUE(spot().IsShowingBoost());
}

}  // namespace
}  // namespace velmora
