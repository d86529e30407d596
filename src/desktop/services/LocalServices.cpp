#include "desktop/services/LocalServices.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>
#include <random>

#include "desktop/services/CurlHttpClient.h"
#include "desktop/services/LocalMediation.h"
#include "desktop/services/LocalPublisherServer.h"
#include "desktop/services/LocalReporting.h"
#include "desktop/services/LocalSdks.h"
#include "desktop/services/LocalStore.h"
#include "desktop/services/ServicePump.h"
#include "desktop/services/ServiceSettings.h"
#include "services/platform/Platform.h"
#include "services/publisher/DefaultGameConfig.h"

namespace velmora::desktop {
namespace {

std::string SystemLocale() {
    // The usual POSIX order of precedence. An empty variable counts as unset: with LC_ALL empty,
    // LC_MESSAGES unset and LANG at en_US.UTF-8, the result is en_US.UTF-8.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

DeviceInfo ThisDevice(std::int64_t clockAtStart) {
    utsname system{};
    uname(&system);
    // The settings file keeps the first identifier, so a random one serves, and tells nothing about the machine.
    std::random_device random;
    // Four random numbers of eight hexadecimal digits each, padded with zeros, give an identifier
    // of 32 characters.
    return {.model = fmt::format("Desktop {}", system.machine),
            .uniqueId = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .locale = SystemLocale(),
            .clockAtStart = clockAtStart};
}

// The host only decides which client is used; it is not passed on, so the address in each request
// must carry it.
std::shared_ptr<HttpClient> ServiceAt(const std::string& host, std::shared_ptr<HttpClient> standIn) {
    return host.empty() ? std::move(standIn) : PerRun<ServicePump>().http();
}

}  // namespace

void InstallLocalServices(const LocalServicesOptions& options) {
    Platform& platform = Platform::Get();
    platform.dataFolder = options.dataFolder;
    platform.applicationVersion = VELMORA_VERSION;
    platform.device = ThisDevice(options.clock.value_or(std::time(nullptr)));
    platform.settings = LoadServiceSettings(options.dataFolder);

    // Takes the same clock as the device, so that served time and device time start from one
    // value.
    const auto server = std::make_shared<LocalPublisherServer>(options.configDocument.value_or(kDefaultGameConfig),
                                                               platform.device.clockAtStart);
    // The two hosts are judged separately, so one service can be real while the other stays local.
    // If neither is set, both share this server.
    platform.configService = ServiceAt(platform.settings.configHost, server);
    platform.timeService = ServiceAt(platform.settings.timeHost, server);

    // These four must share one object, because it counts the bytes itself; two objects on one
    // path would each miss what the other wrote and rename the file under it.
    const auto events = std::make_shared<BoundedLogFile>(options.dataFolder / "events.log");
    platform.publisher = std::make_shared<LocalPublisher>(events);
    platform.analytics = std::make_shared<LocalAnalytics>(events);
    platform.attribution = std::make_shared<LocalAttribution>(events);
    platform.review = std::make_shared<LocalReview>(events);
    // A separate file, so that a flood of events cannot push crash reports out.
    platform.crashReports =
        std::make_shared<LocalCrashReports>(std::make_shared<BoundedLogFile>(options.dataFolder / "crash-reports.log"));

    platform.consent = std::make_shared<LocalConsent>();
    platform.mediation = std::make_shared<LocalMediation>();
    platform.bidding = std::make_shared<LocalBidding>();
    platform.billboards = std::make_shared<LocalBillboards>();
    platform.watchdog = std::make_shared<LocalWatchdog>();
    platform.store = std::make_shared<LocalStore>(options.dataFolder / "test-store-ledger.json");
}

}  // namespace velmora::desktop
