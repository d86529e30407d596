#pragma once

#include <memory>

#include "desktop/services/BoundedLogFile.h"
#include "services/platform/AnalyticsSdks.h"
#include "services/platform/PublisherSdk.h"
#include "services/platform/StoreSdk.h"

// Stand-ins for the services that only take reports. Each writes what it is told to a file, a JSON object to a line,
// and sends nothing anywhere. Tokens are never written.
namespace velmora::desktop {

using Journal = std::shared_ptr<BoundedLogFile>;

class LocalPublisher final : public PublisherSdk {
public:
    explicit LocalPublisher(Journal journal) : journal_(std::move(journal)) {}

    void DetermineAdvertisingId(std::function<void(const std::string&)> done) override;
    void Init(const std::string& appToken, const std::string& gameId) override;
    void SendEvent(const PublisherEvent& event) override;

    // Handed to the callback as it is; it stays empty unless someone sets it.
    std::string advertisingId;

private:
    Journal journal_;
};

class LocalAnalytics final : public AnalyticsBackEnd {
public:
    explicit LocalAnalytics(Journal journal) : journal_(std::move(journal)) {}

    void CheckDependencies(std::function<void(const std::optional<std::string>&)> done) override;
    void EnableDebugLog() override { debugLog_ = true; }
    void LogEvent(const FirebaseEvent& event) override;

    // Empty means that the check succeeds; a text is passed on as the reason for failure.
    std::optional<std::string> dependencyProblem;
    bool refusesEvents = false;

private:
    Journal journal_;
    // Once switched on it stays on, and LogEvent then also names each event in the engine's log.
    bool debugLog_ = false;
};

class LocalAttribution final : public AttributionSdk {
public:
    explicit LocalAttribution(Journal journal) : journal_(std::move(journal)) {}

    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(const std::string& appToken, std::function<void(const AttributionInfo&)> changed) override;
    bool enabled() const override { return switchedOn; }
    std::string deviceId() const override { return "local"; }
    // Gives the campaign at once, even before Start has announced it.
    std::optional<AttributionInfo> attribution() const override { return campaign; }
    void TrackEvent(const std::string& token, const std::optional<AttributionRevenue>& revenue) override;

    // Only enabled() reports this. Start and TrackEvent do not look at it, so a caller that should
    // respect it has to ask first.
    bool switchedOn = true;
    /// Announced after the start; none for an organic install.
    std::optional<AttributionInfo> campaign;

private:
    Journal journal_;
};

class LocalReview final : public ReviewSdk {
public:
    explicit LocalReview(Journal journal) : journal_(std::move(journal)) {}

    void RequestReviewFlow(std::function<void(bool)> done) override;
    void LaunchReviewFlow() override;

    // The answer to RequestReviewFlow. LaunchReviewFlow does not check it and writes its line
    // either way.
    bool grantsRequests = true;

private:
    Journal journal_;
};

class LocalCrashReports final : public CrashReportSdk {
public:
    explicit LocalCrashReports(Journal journal) : journal_(std::move(journal)) {}

    void SetKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& line) override;
    void RecordError(const std::string& message, const std::string& cause) override;

private:
    // LocalServices gives this class a journal of its own, apart from the one that the other four
    // share.
    Journal journal_;
};

}  // namespace velmora::desktop
