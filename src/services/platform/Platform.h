#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "services/TessarkSettings.h"
#include "services/platform/AdMediationSdk.h"
#include "services/platform/AnalyticsSdks.h"
#include "services/platform/ConsentSdk.h"
#include "services/platform/HttpClient.h"
#include "services/platform/PublisherSdk.h"
#include "services/platform/StoreSdk.h"

namespace velmora {

struct DeviceInfo {
    std::string model;
    std::string uniqueId;
    std::string operatingSystem;
    /// Such as "en_GB.UTF-8".
    std::string locale;
    /// The device's own clock, in Unix seconds, when the engine started.
    std::int64_t clockAtStart = 0;
};

/// Everything outside the game that the services rely on. The application fills it in, all of it, before the first
/// scene. Every service answers on the main thread, so nothing in the kit takes a lock.
struct Platform {
    static Platform& Get();

    /// The device's clock in Unix seconds.
    std::int64_t DeviceTime() const;

    std::filesystem::path dataFolder;
    std::string applicationVersion;
    DeviceInfo device;
    TessarkPlatformSettings settings;

    std::shared_ptr<HttpClient> configService;
    std::shared_ptr<HttpClient> timeService;
    std::shared_ptr<PublisherSdk> publisher;
    std::shared_ptr<ConsentSdk> consent;
    std::shared_ptr<AdMediationSdk> mediation;
    std::shared_ptr<HeaderBiddingSdk> bidding;
    std::shared_ptr<BillboardSdk> billboards;
    std::shared_ptr<StoreSdk> store;
    std::shared_ptr<ReviewSdk> review;
    std::shared_ptr<AnalyticsBackEnd> analytics;
    std::shared_ptr<AttributionSdk> attribution;
    std::shared_ptr<CrashReportSdk> crashReports;
    std::shared_ptr<WatchdogSdk> watchdog;
};

}  // namespace velmora
