#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/ads/AdPlacements.h"
#include "services/publisher/OrvelinLocalization.h"
#include "services/publisher/RemoteGameConfig.h"

namespace velmora {

struct AttributionInfo;

/// The game's gateway to the publisher's platform: tunables, events, ads and server time. The interface is static;
/// `Init` makes the one component, which runs the start-up and keeps track of sessions.
class Orvelin final : public Component {
public:
    enum class State { Initial, Initializing, Initialized };

    static void Init();
    static State CurrentState();

    /// All defaults until a configuration document has been applied. Floors only ever see the final one.
    static RemoteGameConfig& remoteConfig();
    static bool debugDevice();
    static bool mediationDebugger();
    static bool noAds();
    /// The configuration's version when it has one, else the application's.
    static std::string appVersion();
    static std::string deviceIDFA();

    /// Unix seconds, or -1 while unknown. Never blocks: ask again on a later frame.
    static int GetServerTime();

    static std::string GetLocalizedText(const std::string& key, const OrvelinLocalization::Values& values = {});
    static void OverrideLanguage(OrvelinLanguages language);

    // Events sent before the start-up has ended are dropped.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);
    static void LevelStart(int level);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);
    static void SendAttribution(const AttributionInfo& attribution);

    /// Rewarded ads are offered also to a player who has paid ads away.
    static bool RewardedAvailable();
    static void ShowRewarded(const std::string& adPlacement, std::function<void(bool earned)> callback);
    static bool InterstitialAvailable();
    /// The callback, if any, runs once when the attempt is over, whether an ad was shown or not.
    static void ShowInterstitial(const std::string& adPlacement, std::function<void()> callback = {});
    static void ShowBanner();
    /// Switches banners and interstitials off for good.
    static void NoAds();
    static void ShowRatePopup();

private:
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    Routine StartUp();
    Routine Ping();

    std::optional<std::int64_t> timePause_;
};

}  // namespace velmora
