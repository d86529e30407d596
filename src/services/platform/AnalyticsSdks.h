#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

struct FirebaseEvent {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string Name;
    std::vector<std::pair<std::string, Value>> Parameters;
};

/// Where analytics events end up.
class AnalyticsBackEnd {
public:
    virtual ~AnalyticsBackEnd() = default;

    /// Answers on a later frame, with the name of what is wrong if the back end cannot run.
    virtual void CheckDependencies(std::function<void(const std::optional<std::string>& problem)> done) = 0;
    virtual void EnableDebugLog() = 0;
    virtual void LogEvent(const FirebaseEvent& event) = 0;
};

/// Which campaign brought this install.
struct AttributionInfo {
    std::string adid;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string trackerToken;
    std::string currency;
    std::optional<double> cost;
};

struct AttributionRevenue {
    double amount = 0;
    std::string currency;
    std::string transactionId;
};

/// Ties the install, and its milestones and revenue, to a campaign.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const std::string& appToken, std::function<void(const AttributionInfo&)> changed) = 0;
    virtual bool enabled() const = 0;
    virtual std::string deviceId() const = 0;
    virtual std::optional<AttributionInfo> attribution() const = 0;
    virtual void TrackEvent(const std::string& token, const std::optional<AttributionRevenue>& revenue) = 0;
};

/// Keeps what goes with a crash report, and reports errors that the game survived.
class CrashReportSdk {
public:
    virtual ~CrashReportSdk() = default;

    virtual void SetKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void RecordError(const std::string& message, const std::string& cause) = 0;
};

/// Notices when the game stops responding.
class WatchdogSdk {
public:
    virtual ~WatchdogSdk() = default;

    /// True when it has found that the game was unresponsive. May throw.
    virtual bool Initialize(int timeout) = 0;
};

}  // namespace velmora
