/*
 * Runs the kit from loading to the end of the run. OnCreate lets one object through and starts
 * StartUp, which waits for the publisher layer and then builds data, analytics, ads and purchases
 * in turn, since later services take values or references from earlier ones. The instance is
 * published after the last of them, and from then on the static accessors work. Focus and pause
 * callbacks measure absences and may open a new session.
 */
#include "services/Tessark.h"

#include <fmt/format.h>

#include "engine/Gameplay.h"
#include "services/AnrWatchdog.h"
#include "services/CrashReporter.h"
#include "services/DataService.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/FirebaseInit.h"
#include "services/iap/IAPServiceImpl.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr double kPostInitDelay = 1;
constexpr double kWatchdogDelay = 5;

// Shared by the whole run: loading is set by the first object at once, instance only near the end
// of StartUp.
struct KitState {
    bool loading = false;
    Ref<Tessark> instance;
};

}  // namespace

Tessark::Tessark() = default;
Tessark::~Tessark() = default;

bool Tessark::Initialized() {
    return PerRun<KitState>().instance;
}

Tessark& Tessark::Instance() {
    if (!Initialized()) throw std::logic_error("Tessark is not initialized");
    return *PerRun<KitState>().instance;
}

AdsService& Tessark::Ads() {
    return *Instance().adsService_;
}

AnalyticsService& Tessark::Analytics() {
    return *Instance().analyticsService_;
}

DataService& Tessark::Data() {
    return *Instance().dataService_;
}

IAPService& Tessark::IAP() {
    return *Instance().iapService_;
}

void Tessark::Log(const std::string& message) {
    velmora::Log::Write(LogLevel::Info, message);
    CrashReporter::Log(message);
}

void Tessark::LogWarning(const std::string& message) {
    velmora::Log::Write(LogLevel::Warning, message);
    CrashReporter::Log(message);
}

void Tessark::LogError(const std::string& message, const std::exception* cause) {
    velmora::Log::Write(LogLevel::Error, cause ? fmt::format("{}: {}", message, cause->what()) : message);
    // Before the instance is published Analytics() would throw, so earlier errors reach the log
    // alone.
    if (Initialized()) Analytics().TrackEvent(TessarkExceptionEvent(cause, message));
}

void Tessark::OnCreate() {
    // A second object, such as one from loading the scene again, finds the flag set and destroys
    // itself before starting any routine.
    if (std::exchange(PerRun<KitState>().loading, true)) return Destroy(gameObject());
    KeepAcrossScenes(gameObject());
    StartRoutine(StartUp());
}

void Tessark::OnUpdate() {
    // Frames already run while StartUp is waiting, so the service may still be null here.
    if (iapService_) iapService_->HandOverHeldDeliveries();
}

void Tessark::OnFocus(bool focused) {
    if (!focused) return OnPause(true);
    // Taking the time also clears it, so one absence is judged once even if focus is reported
    // twice.
    const auto pausedOn = std::exchange(pausedOnTime_, std::nullopt);
    if (!Initialized() || !pausedOn) return;
    // With a minimal gap of 30, an absence of 29 continues the session and one of 30 counts as a
    // new game start.
    if (Platform::Get().DeviceTime() - *pausedOn >= Orvelin::remoteConfig().sessionTracking.minimalGapBetweenSessions) {
        analyticsService_->TrackEvent(GameStartEvent{dataService_->GenerateNextSessionSerialNumber()});
    }
}

void Tessark::OnPause(bool paused) {
    if (paused) pausedOnTime_ = Platform::Get().DeviceTime();
}

Routine Tessark::StartUp() {
    if (Orvelin::CurrentState() == Orvelin::State::Initial) Orvelin::Init();
    co_await Until([] { return Orvelin::CurrentState() == Orvelin::State::Initialized; });

    dataService_ = std::make_unique<DataService>();
    gameObject().AddComponent<FirebaseInit>();
    analyticsService_ = std::make_unique<AnalyticsService>(
        Orvelin::remoteConfig().cpaEvents, dataService_->CurrentConfigVersion(), dataService_->InitialConfigVersion());
    if (dataService_->IsFirstGameStart()) analyticsService_->TrackEvent(FirstGameStartEvent{});
    analyticsService_->TrackEvent(GameStartEvent{dataService_->SessionSerialNumber()});

    adsService_ = std::make_unique<AdsService>(gameObject(), *analyticsService_);
    // Start-up waits here until the consent steps are through, because Init() ends only once the
    // mediation exists.
    co_await adsService_->Init();
    iapService_ = std::make_unique<IAPServiceImpl>(*analyticsService_, Orvelin::remoteConfig().iapProducts);

    PerRun<KitState>().instance = this;
    Log("Tessark initialized");
    CrashReporter::Set(fmt::format("Tessark {}", Version), fmt::format("{:.1f}", Time::realNow()));
    co_await StartWatchdog();
}

Routine Tessark::StartWatchdog() {
    // The watchdog starts six seconds after initialisation at the earliest: one before the setting
    // is read and five more after it.
    co_await Seconds(kPostInitDelay);
    if (!Orvelin::remoteConfig().anrWatchdog.enabled) co_return Log("ANR Watchdog disabled");
    co_await Seconds(kWatchdogDelay);
    AnrWatchdog::Initialize(Orvelin::remoteConfig().anrWatchdog.timeout);
}

}  // namespace velmora
