#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/iap/IAPService.h"

namespace velmora {

class AdsService;
class AnalyticsService;
class DataService;
class IAPServiceImpl;

/// The entry point of the services kit. One sits in the loading scene, starts the services in order and is kept
/// for the rest of the run.
class Tessark final : public Component {
public:
    static constexpr const char* Version = "0.28";

    Tessark();
    ~Tessark() override;

    static bool Initialized();

    /// Each throws `std::logic_error` until the kit is initialised.
    static AdsService& Ads();
    static AnalyticsService& Analytics();
    static DataService& Data();
    static IAPService& IAP();

    /// These also reach crash reporting: the first two as lines, an error as an analytics event.
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message, const std::exception* cause = nullptr);

private:
    static Tessark& Instance();

    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    Routine StartUp();
    Routine StartWatchdog();

    std::unique_ptr<DataService> dataService_;
    std::unique_ptr<AnalyticsService> analyticsService_;
    std::unique_ptr<AdsService> adsService_;
    std::unique_ptr<IAPServiceImpl> iapService_;
    std::optional<std::int64_t> pausedOnTime_;
};

}  // namespace velmora
