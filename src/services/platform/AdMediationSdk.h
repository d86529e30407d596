#pragma once

#include <functional>
#include <string>

namespace velmora {

enum class AdType { Banner = 1, Interstitial, Rewarded, MRec };

/// The run of ad networks that the mediation asked for one load.
struct AdWaterfall {
    std::string name;
    std::string testName;
    int latencyMillis = 0;
    int responseCount = 0;
};

struct AdInfo {
    std::string adUnit;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeId;
    double revenueUsd = 0;
    AdWaterfall waterfall;
};

struct AdErrorInfo {
    std::string message;
    AdWaterfall waterfall;
};

/// Loads and shows ads, one ad unit per format.
class AdMediationSdk {
public:
    /// Told of everything on a later frame than the call that caused it.
    class Listener {
    public:
        virtual void OnMaxSdkInit(bool started) = 0;
        virtual void OnAdLoaded(AdType type, const AdInfo& ad) = 0;
        virtual void OnAdLoadFailed(AdType type, const AdErrorInfo& error) = 0;
        virtual void OnAdRevenuePaid(AdType type, const AdInfo& ad) = 0;
        virtual void OnAdDisplayFailed(AdType type) = 0;
        virtual void OnAdRewardReceived(const AdInfo& ad) = 0;
        virtual void OnAdHidden(AdType type) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AdMediationSdk() = default;

    /// `listener` must last as long as the game runs.
    virtual void Start(const std::string& sdkKey, Listener& listener) = 0;
    virtual std::string countryCode() const = 0;
    virtual bool isTablet() const = 0;
    virtual void SetUserConsent(bool granted) = 0;
    virtual void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                        const std::string& value) = 0;
    virtual void ShowDebugger() = 0;

    /// Makes the banner, at the bottom centre of the screen, without showing it.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void SetBannerShown(bool shown) = 0;

    virtual void Load(AdType type, const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(AdType type, const std::string& adUnit, const std::string& placement) = 0;
};

struct BidRequest {
    std::string slot;
    bool video = false;
    int width = 0;
    int height = 0;
};

struct BidAnswer {
    bool success = false;
    /// The bid on success, else the error: what the mediation's adapter is handed.
    std::string payload;
    std::string pricePoint;
    int errorCode = 0;
};

/// Gets a bid that the mediation weighs against its own networks. Either call may throw.
class HeaderBiddingSdk {
public:
    virtual ~HeaderBiddingSdk() = default;

    virtual void Start(const std::string& sdkKey, bool testMode) = 0;
    virtual void RequestBid(const BidRequest& request, std::function<void(const BidAnswer&)> done) = 0;
};

/// Fills the billboards that stand in the world.
class BillboardSdk {
public:
    virtual ~BillboardSdk() = default;

    virtual void SetPaused(bool paused) = 0;
};

}  // namespace velmora
