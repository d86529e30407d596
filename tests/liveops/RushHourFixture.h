/*
 * Provides the base for rush hour tests: a floor built in code, a settable server clock and
 * helpers to play, restart and inspect. Begin replaces the engine, writes the saved records into
 * the store and loads the floor, which BuildFloor then wires. Restart carries the records of rush
 * hour, the event and the wallet from one run to the next. The floor is new after both, so the
 * accessors look their objects up at the time of the call, and references from an earlier run must
 * not be kept.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/saving/SaveableEntity.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "liveops/ISirenaBuff.h"
#include "liveops/RewardManager.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/rush/RushHourWatchAddBuffTimer.h"
#include "liveops/rush/RushHourWorldPanel.h"
#include "liveops/rush/SirenaManager.h"
#include "liveops/rush/SirenaObject.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "presentation/widgets/UITextTimer.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"
#include "support/GameState.h"

namespace velmora {

/// A worker that only says whether rush hour has it.
class BuffedWorker final : public Component, public ISirenaBuff {
public:
    // The flag holds the last call only; enabling twice still takes a single disable to undo.
    void EnableBuff() override { buffed = true; }
    void DisableBuff() override { buffed = false; }
    bool buffed = false;
};

/// A time server that answers with the time it is set to, or fails while it has none.
class ServerClock final : public HttpClient {
public:
    // Answers before it returns. Without a time the caller gets a 500 and no body.
    void Get(const HttpRequest& /*request*/, std::function<void(const HttpResponse&)> done) override {
        if (!time) return done({.status = 500});
        done({.status = HttpResponse::kOk, .body = fmt::format(R"({{"ts_int":{}}})", *time)});
    }
    std::optional<int> time;
};

/// A floor with the game state, rush hour and the event as the ground floor wires them, a walker, and the siren with
/// its popup and the HUD countdown. Each Begin is a new run of the game on what the last one saved.
class RushHourFixture : public testing::Test {
protected:
    static constexpr int kBag = 800;
    static constexpr int kStart = 1'000'000;
    static constexpr const char* kEventId = "floor1/EmergencyCallEventManager";
    static constexpr double kFrame = 1.0 / 60;

    // Both values are static and would carry over from the test before, so they are put back
    // before the first floor is built.
    RushHourFixture() {
        objectsBought = 40;
        bagValue = kBag;
        Begin({}, kStart);
    }

    /// What the next run's floor starts with.
    static inline int objectsBought = 40;
    static inline int bagValue = kBag;

    // The game state and the rewards come first, since the event looks both up further down. Rush
    // hour and the event point at each other, so both are created before either is wired.
    static void BuildFloor(GameObject& root) {
        AddGameState(root).m_HowMuchObjectUnlocked = objectsBought;
        root.AddChild("Rewards").AddComponent<RewardManager>().m_MoneyReward = bagValue;
        GameObject& flyIns = root.AddChild("Fly-ins");
        auto& cash = flyIns.AddComponent<CashUISpawner>();
        cash.cashParticleEmitter = flyIns.AddChild("Icons").AddComponent<ParticleSystem>();
        cash.particleDestination = flyIns.AddChild("Counter");
        cash.particleSpawnCenter = flyIns.AddChild("Centre");

        GameObject& rushObject = root.AddChild("Rush");
        rushObject.AddComponent<SaveableEntity>(SirenaManager::kSaveIdentifier);
        auto& rush = rushObject.AddComponent<SirenaManager>();
        GameObject& eventObject = root.AddChild("Event");
        eventObject.AddComponent<SaveableEntity>(kEventId);
        auto& event = eventObject.AddComponent<EmergencyCallEventManager>();
        event.m_MinProgression = 30;
        event.m_MaxProgression = 130;
        event.m_SirenaManager = rush;
        event.m_GameManager = FindAllObjects<GameManager>().front();
        event.m_RewardManager = FindAllObjects<RewardManager>().front();
        rush.m_EmergencyCallEventManager = event;

        GameObject& walker = root.AddChild("Walker");
        // The buff sits on the same object as the upgrade, and the upgrade is what rush hour has
        // in its list.
        walker.AddComponent<BuffedWorker>();
        rush.m_LocalWorkerUpgrade.emplace_back(walker.AddComponent<LocalWorkerUpgrade>());
        // An entry without a buff is skipped.
        rush.m_LocalWorkerUpgrade.emplace_back(root.AddChild("Visitor").AddComponent<LocalWorkerUpgrade>());

        GameObject& siren = root.AddChild("Siren");
        auto& object = siren.AddComponent<SirenaObject>();
        object.m_LabelPosition = siren.AddChild("Popup point", {0, 3, 0});
        object.m_MeshSirena = siren.AddChild("Lit");
        object.m_MeshDefaultSirena = siren.AddChild("Idle");
        object.m_RugPlane = siren.AddChild("Pad");
        // The pad, the popup and the countdown start hidden, so a test that sees one of them knows
        // it was switched on.
        object.m_RugPlane->SetActive(false);
        object.m_SirenaManager = rush;
        object.m_EmergencyCallEventManager = event;

        GameObject& popup = siren.AddChild("Popup holder");
        // The component sits on the holder and switches a child, so hiding the popup leaves the
        // component's own object active. The countdown below is built the same way.
        auto& panel = popup.AddComponent<RushHourWorldPanel>();
        panel.m_Panel = popup.AddChild("Popup");
        panel.m_WatchAddButton = panel.m_Panel->AddChild("Watch");
        panel.m_BuyButton = panel.m_Panel->AddChild("Buy");
        panel.m_RushHourDescription = panel.m_Panel->AddChild("Description");
        panel.m_AdButtonTimerText = panel.m_WatchAddButton->AddComponent<ui::Text>();
        panel.m_BuyButtonPriceText = panel.m_BuyButton->AddComponent<ui::Text>();
        panel.m_SirenaManager = rush;
        panel.m_Panel->SetActive(false);
        rush.m_RushHourWorldPanel = panel;

        GameObject& hud = root.AddChild("Countdown holder");
        auto& countdown = hud.AddComponent<RushHourWatchAddBuffTimer>();
        countdown.m_WatchAdBuff = hud.AddChild("Countdown");
        // The timer and its text sit on the part that is shown and hidden, not on the holder.
        auto& timer = countdown.m_WatchAdBuff->AddComponent<UITextTimer>();
        timer.format = UITextTimer::Format::SECONDS;
        timer.buttonLabel = countdown.m_WatchAdBuff->AddComponent<ui::Text>();
        countdown.m_UITextTimer = timer;
        countdown.m_SirenaManager = rush;
        countdown.m_WatchAdBuff->SetActive(false);
    }

    /// A new run: the store keeps only what was saved, and the server clock starts again at `serverTime`.
    void Begin(const std::map<std::string, std::string>& saved, std::optional<int> serverTime) {
        // The old run is gone before anything of the new one is made.
        engine.reset();
        engine.emplace();
        Scenes::Register("1_Floor", BuildFloor);
        clock = std::make_shared<ServerClock>();
        clock->time = serverTime;
        Platform::Get().timeService = clock;
        // Tunables go back to their defaults with each run, so a test that changes them has to do
        // so again after a restart.
        Orvelin::remoteConfig() = RemoteGameConfig();
        // Written before the floor is loaded, because that is when its objects look for their
        // records.
        for (const auto& [key, value] : saved) Store().SetString(key, value);
        Scenes::LoadNow("1_Floor");
        Play(0.1);
    }

    // Copies the records out before Begin destroys the engine. A key that is absent stays absent,
    // so the new run sees no record there instead of an empty one. Other keys are not handed on.
    void Restart(std::optional<int> serverTime) {
        Store().Flush();
        std::map<std::string, std::string> saved;
        for (const char* key : {SirenaManager::kSaveIdentifier, kEventId, SaveProgression::kSaveIdentifier}) {
            if (Store().HasKey(key)) saved[key] = Store().GetString(key);
        }
        Begin(saved, serverTime);
    }

    void Play(double seconds) {
        // The small margin absorbs rounding: 0.1 seconds are 6 frames, and a sum a hair below 0.1
        // would otherwise add a seventh.
        for (double time = 0; time < seconds - 1e-9; time += kFrame) engine->Step(kFrame);
    }

    /// As a debug build grants rewarded ads at once.
    static void SkipAds() { GameManager::Instance()->m_IsRewardVideoDisable = true; }

    static SirenaManager& rush() { return *SirenaManager::Instance(); }
    static EmergencyCallEventManager& event() { return *EmergencyCallEventManager::Instance(); }
    static SirenaObject& siren() { return *FindObject<SirenaObject>(); }
    static RushHourWorldPanel& popup() { return *FindObject<RushHourWorldPanel>(); }
    static bool buffed() { return FindObject<BuffedWorker>()->buffed; }
    static const GameObject& countdown() { return *FindObject<RushHourWatchAddBuffTimer>()->m_WatchAdBuff; }
    static int countdownLeft() { return FindObject<RushHourWatchAddBuffTimer>()->m_UITextTimer->GetTimeLeft(); }
    static bool padShown() { return siren().m_RugPlane->activeSelf(); }
    /// What the store holds of rush hour.
    static nlohmann::json SavedRush() {
        // Without a record the default `{}` still parses, and the missing entry comes back as null
        // instead of throwing. It shows what was last written, which can lag behind the live
        // state.
        return nlohmann::json::parse(Store().GetString(SirenaManager::kSaveIdentifier, "{}"))["SirenaManager"];
    }

    // Optional so that Begin can end one engine and start another within the same test.
    std::optional<Engine> engine;
    // Shared with the platform, so setting its time here changes what the running game is told
    // next.
    std::shared_ptr<ServerClock> clock;
};

}  // namespace velmora
