/*
 * Asks the bidding SDK for a bid on an ad unit and passes the answer to the mediation as a
 * parameter of that unit. BidFor picks the slot and size, and BidThen sends the request and runs
 * `load` afterwards, whether the bid succeeded, failed or was skipped. ApplovinMax calls Start
 * before it asks for any bid.
 */
#include "services/ads/HeaderBidding.h"

#include <fmt/format.h>

#include "services/Tessark.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"

namespace velmora::HeaderBidding {
namespace {

constexpr const char* kAdResponseKey = "bid_response";
constexpr const char* kAdErrorKey = "bid_error";
constexpr int kVideoWidth = 320;
constexpr int kVideoHeight = 480;

struct Bid {
    const char* slotKind;
    BidRequest request;
};

Bid BidFor(AdType type) {
    const Platform& platform = Platform::Get();
    const AmazonSettings& slots = platform.settings.amazon;
    if (type == AdType::Rewarded) return {"Rewarded", {slots.rewarded, true, kVideoWidth, kVideoHeight}};
    if (type == AdType::Interstitial) {
        if (!Orvelin::remoteConfig().adConfig.adSlots.amazonVideoInterstitialEnabled) {
            return {"Static Interstitial", {slots.interstitialStatic}};
        }
        return {"Video Interstitial", {slots.interstitialVideo, true, kVideoWidth, kVideoHeight}};
    }
    // Reached by every type other than the two above. A tablet without a tablet slot falls back to
    // the 320 by 50 mobile banner.
    if (platform.mediation->isTablet() && !slots.bannerTablet.empty()) {
        return {"Banner", {.slot = slots.bannerTablet, .width = 728, .height = 90}};
    }
    return {"Banner", {.slot = slots.bannerMobile, .width = 320, .height = 50}};
}

const std::string& SdkKey() {
    return Platform::Get().settings.amazon.sdkKey;
}

}  // namespace

void Start() {
    try {
        if (!SdkKey().empty()) Platform::Get().bidding->Start(SdkKey(), Orvelin::debugDevice());
    } catch (const std::exception& failure) {
        Tessark::LogError("Header bidding failed to initialize", &failure);
    }
}

void BidThen(AdType type, const std::string& adUnit, const std::function<void()>& load) {
    const Bid bid = BidFor(type);
    // With no key or no slot there is nothing to ask, so the load runs at once, within the
    // caller's own call.
    if (SdkKey().empty() || bid.request.slot.empty()) return load();
    try {
        // Captures by copy, because the answer may come after this function has returned and its
        // reference arguments are gone.
        Platform::Get().bidding->RequestBid(bid.request, [=](const BidAnswer& answer) {
            if (answer.success) {
                Tessark::Log(fmt::format("Header bidding {} success [{}]", bid.slotKind, answer.pricePoint));
            } else {
                Tessark::LogWarning(
                    fmt::format("Header bidding {} failed [{}:{}]", bid.slotKind, answer.errorCode, answer.payload));
            }
            // Set before `load`, so that the parameter is in place for the load it belongs to.
            Platform::Get().mediation->SetLocalExtraParameter(adUnit, answer.success ? kAdResponseKey : kAdErrorKey,
                                                              answer.payload);
            load();
        });
    } catch (const std::exception& failure) {
        Tessark::LogError(fmt::format("Header bidding {} request failure", bid.slotKind), &failure);
        load();
    }
}

}  // namespace velmora::HeaderBidding
