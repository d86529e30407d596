/*
 * Runs the publisher's side of the game: start-up, event upload, the saved record and the switch
 * that turns ads off. Init loads the record and starts a routine that waits for the advertising
 * identifier, then for the remote configuration, and only then sets the state to Initialized,
 * opens a session and samples the frame rate from there on. Level, stage, currency and ping events
 * all end in Upload, which adds the device and campaign details. The state, the record, the
 * identifier and the level flag live in one Install per run, which the static methods share.
 */
#include "services/publisher/Orvelin.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Gameplay.h"
#include "services/AppStoreService.h"
#include "services/Tessark.h"
#include "services/ads/AdsService.h"
#include "services/platform/Platform.h"
#include "services/publisher/JsonFields.h"
#include "services/publisher/OrvelinDebug.h"
#include "services/publisher/OrvelinRemoteConfig.h"
#include "services/publisher/OrvelinSavedSettings.h"
#include "services/publisher/OrvelinServerManager.h"

namespace velmora {
namespace {

constexpr int kNewSessionGapSeconds = 120;
constexpr int kSecondsPerPing = 20;

// `deviceIDFA` has no value until the SDK answers. An empty text is an answer too, meaning that
// the device has no identifier, so the two must not be confused.
struct Install {
    Orvelin::State state = Orvelin::State::Initial;
    OrvelinSavedSettings saved;
    std::optional<std::string> deviceIDFA;
    bool levelStarted = false;
};

Install& install() {
    return PerRun<Install>();
}

std::filesystem::path SettingsPath() {
    return Platform::Get().dataFolder / "OrvelinSettings.json";
}

void SaveSettings() {
    // Before `Init` the record has not been read, and saving it would wipe the file.
    if (install().state != Orvelin::State::Initial) install().saved.Save(SettingsPath());
}

void Upload(PublisherEvent event) {
    // Events that come before start-up has finished are dropped, not queued.
    if (install().state != Orvelin::State::Initialized) return;
    const Platform& platform = Platform::Get();
    event.appVersion = Orvelin::appVersion();
    event.device = platform.device.model;
    event.deviceId = install().saved.deviceId;
    event.deviceIDFA = Orvelin::deviceIDFA();
    event.deviceOS = platform.device.operatingSystem;
    event.source = install().saved.source;
    event.campaign = install().saved.campaign;
    platform.publisher->SendEvent(event);
}

void SendCurrencyEvent(const char* name, int amount, int total, const std::string& place) {
    // Each inner pair begins with a text, so the library builds an object and not an array, such
    // as {"amount":50,"total":120,"place":"shop"}.
    Orvelin::SendEvent(name, ToJsonText({{"amount", amount}, {"total", total}, {"place", place}}));
}

void StartSession() {
    const Platform& platform = Platform::Get();
    platform.publisher->Init(platform.settings.appToken, platform.settings.orvelinGameId);
    Orvelin::SendEvent("app_start", "");
}

}  // namespace

void Orvelin::Init() {
    // The state must leave Initial before SaveSettings is called below, or that call would write
    // nothing. The record is loaded straight after, so no save comes between the two.
    install().state = State::Initializing;
    install().saved = OrvelinSavedSettings::Load(SettingsPath());
    // The identifier is taken from the device only once and then kept in the file, so later runs
    // report the saved one.
    if (install().saved.deviceId.empty()) {
        install().saved.deviceId = Platform::Get().device.uniqueId;
        SaveSettings();
    }
    GameObject& object = GameObject::Create("[Orvelin]");
    KeepAcrossScenes(object);
    object.AddComponent<OrvelinDebug>();
    Orvelin& instance = object.AddComponent<Orvelin>();
    instance.StartRoutine(instance.StartUp());
}

Orvelin::State Orvelin::CurrentState() {
    return install().state;
}

RemoteGameConfig& Orvelin::remoteConfig() {
    return OrvelinRemoteConfig::Get().document().game_config;
}

bool Orvelin::debugDevice() {
    return OrvelinRemoteConfig::Get().document().debug;
}

bool Orvelin::mediationDebugger() {
    return OrvelinRemoteConfig::Get().document().mediation_debugger;
}

bool Orvelin::noAds() {
    return install().saved.noads;
}

std::string Orvelin::appVersion() {
    const std::string& version = OrvelinRemoteConfig::Get().document().version;
    return version.empty() ? Platform::Get().applicationVersion : version;
}

// Gives an empty text both before the SDK has answered and when the device has no identifier.
std::string Orvelin::deviceIDFA() {
    return install().deviceIDFA.value_or("");
}

int Orvelin::GetServerTime() {
    return PerRun<OrvelinServerManager>().GetServerTime();
}

std::string Orvelin::GetLocalizedText(const std::string& key, const OrvelinLocalization::Values& values) {
    return PerRun<OrvelinLocalization>().GetLocalizedText(key, values);
}

void Orvelin::OverrideLanguage(OrvelinLanguages language) {
    PerRun<OrvelinLocalization>().OverrideLanguage(language);
}

// Uses the level and stage last started, which stay in the record after a level ends and across
// runs. Currency events therefore carry them between levels too.
void Orvelin::SendEvent(const std::string& eventName, const std::string& context) {
    SendEvent(eventName, install().saved.level, install().saved.stage, context);
}

void Orvelin::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
    Upload({.name = eventName, .level = level, .stage = stage, .context = context});
}

void Orvelin::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
    Upload({.name = eventName, .level = level, .stage = stage, .fps = fps});
}

void Orvelin::LevelStart(int level) {
    SendEvent("level_start", level, 0, "");
    // The saved level is what later currency events and pings report. It is stored even when the
    // event above was dropped.
    install().saved.level = level;
    install().levelStarted = true;
    SaveSettings();
}

void Orvelin::LevelComplete(int level, const std::string& context) {
    SendEvent("level_complete", level, 0, context);
    // Only the flag is cleared, while the saved level stays, so Ping can still put the right level
    // on the batch it is about to close.
    install().levelStarted = false;
}

void Orvelin::LevelFail(int level, const std::string& context) {
    SendEvent("level_fail", level, 0, context);
    install().levelStarted = false;
}

void Orvelin::StageStart(int level, int stage) {
    SendEvent("stage_start", level, stage, "");
    install().saved.stage = stage;
    SaveSettings();
}

void Orvelin::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
}

void Orvelin::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
}

void Orvelin::SoftIncome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("soft_income", amount, total, place);
}

void Orvelin::SoftOutcome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("soft_outcome", amount, total, place);
}

void Orvelin::HardIncome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("hard_income", amount, total, place);
}

void Orvelin::HardOutcome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("hard_outcome", amount, total, place);
}

void Orvelin::SendAttribution(const AttributionInfo& attribution) {
    // Upload puts the source and campaign on each event from here on; the other fields are only
    // stored.
    OrvelinSavedSettings& saved = install().saved;
    saved.source = attribution.network;
    saved.campaign = attribution.campaign;
    saved.creative = attribution.creative;
    saved.tracker = attribution.trackerToken;
    saved.externalDeviceId = attribution.adid;
    saved.sourceAppId = attribution.adgroup;
    SaveSettings();
}

bool Orvelin::RewardedAvailable() {
    // The order matters: the ads service is asked for only once Tessark reports that it is
    // initialised.
    return Tessark::Initialized() && Tessark::Ads().IsRewardedAdReady();
}

void Orvelin::ShowRewarded(const std::string& adPlacement, std::function<void(bool)> callback) {
    Tessark::Ads().ShowRewardedAd(adPlacement, std::move(callback));
}

bool Orvelin::InterstitialAvailable() {
    return !noAds() && Tessark::Initialized() && Tessark::Ads().IsInterstitialReadyForShow();
}

void Orvelin::ShowInterstitial(const std::string& adPlacement, std::function<void()> callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!callback) callback = [] {};
    // With ads off the callback runs at once, before this method returns, so the caller's flow
    // goes on as if an ad had ended.
    if (noAds()) return callback();
    Tessark::Ads().ShowInterstitial(adPlacement, [callback](bool) { callback(); });
}

void Orvelin::ShowBanner() {
    if (!noAds()) Tessark::Ads().ShowBanner();
}

// The flag stops later interstitials and banners, and the banner on screen is hidden here.
// Rewarded ads do not look at the flag and stay available.
void Orvelin::NoAds() {
    install().saved.noads = true;
    SaveSettings();
    Tessark::Ads().HideBanner();
}

void Orvelin::ShowRatePopup() {
    if (Tessark::Initialized()) AppStoreService::ShowRateUsDialog();
}

// Losing focus counts as a pause. On return, a gap of at least 120 seconds opens a new session:
// left at 1000, a return at 1119 does not, but one at 1120 does. Before the first pause there is
// no time to compare, so gaining focus starts nothing.
void Orvelin::OnFocus(bool focused) {
    if (!focused) return OnPause(true);
    if (timePause_ && Platform::Get().DeviceTime() - *timePause_ >= kNewSessionGapSeconds) StartSession();
}

void Orvelin::OnPause(bool paused) {
    if (paused) timePause_ = Platform::Get().DeviceTime();
}

Routine Orvelin::StartUp() {
    Platform::Get().publisher->DetermineAdvertisingId([](const std::string& id) { install().deviceIDFA = id; });
    // Relies on the SDK always answering, if only with an empty text; without an answer start-up
    // would wait here for ever.
    co_await Until([] { return install().deviceIDFA.has_value(); });
    co_await OrvelinRemoteConfig::Get().RemoteConfigRoutine(deviceIDFA(), install().saved.deviceId);
    // Must come before StartSession, whose app_start event Upload would otherwise drop.
    install().state = State::Initialized;
    StartSession();
    // Ping loops without end, so nothing placed after it would run.
    co_await Ping();
}

/// Samples the frame rate every second. A batch belongs to one level, or to none, so it ends early on a change.
Routine Orvelin::Ping() {
    std::vector<int> samples;
    bool inLevel = install().levelStarted;
    for (int seconds = 1;; ++seconds) {
        const double since = Time::realNow();
        const std::uint64_t firstFrame = Time::frame();
        co_await RealSeconds(1);

        // `inLevel` still holds the state the batch began in, so a difference means that a level
        // started or ended during this second.
        const bool changed = install().levelStarted != inLevel;
        if (changed || seconds >= kSecondsPerPing) {
            const OrvelinSavedSettings& saved = install().saved;
            // Sent before this second's sample is added. A batch that starts empty goes out at
            // second 20 with 19 samples, and the twentieth opens the next one. Outside a level
            // both numbers are 0.
            SendFPSEvent("ping", inLevel ? saved.level : 0, inLevel ? saved.stage : 0,
                         fmt::format("[{}]", fmt::join(samples, ",")));
            samples.clear();
            // The loop's increment turns this into 1 for the next second.
            seconds = 0;
        }
        // Divides by the time really passed, since the wait can end only on a frame: 61 frames in
        // 1.02 seconds give 59.8, stored as 59.
        const auto fps = static_cast<float>(Time::frame() - firstFrame) / static_cast<float>(Time::realNow() - since);
        // A second in which the level state changed belongs to neither batch, so its sample is
        // thrown away.
        if (!changed) samples.push_back(static_cast<int>(fps));
        inLevel = install().levelStarted;
    }
}

}  // namespace velmora
