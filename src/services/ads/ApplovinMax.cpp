/*
 * Runs one interstitial and one rewarded slot through load, show and reload against the mediation
 * SDK. OnFirstFrame starts the SDK, and its init callback starts SetUpSlots, which waits for
 * Tessark and then asks for the first loads. Show parks the caller's callback in the slot, and the
 * SDK's hidden or display-failed callback leads to EndShow, which reloads and answers it. A
 * callback held in a slot therefore means that a show is under way. Failed loads are repeated
 * through LoadAfterBackOff.
 */
#include "services/ads/ApplovinMax.h"

#include <fmt/format.h>

#include "engine/Gameplay.h"
#include "services/CrashReporter.h"
#include "services/Tessark.h"
#include "services/ads/HeaderBidding.h"
#include "services/analytics/AnalyticsService.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

/// Failed loads wait 2, 4, 8 ... seconds, up to two to this power.
constexpr int kMaxBackOffDoublings = 6;

AdMediationSdk& Sdk() {
    return *Platform::Get().mediation;
}

const ApplovinSettings& Settings() {
    return Platform::Get().settings.applovin;
}

const AdSlots& Switches() {
    return Orvelin::remoteConfig().adConfig.adSlots;
}

}  // namespace

// The remote switches of both slots are read once, here, so the remote config has to be in place
// by then and a later change does not reach them.
ApplovinMax::ApplovinMax(AnalyticsService& analytics)
    : analytics_(analytics),
      interstitial_{AdType::Interstitial, Settings().adUnitInterstitial, Switches().interEnabled},
      rewarded_{AdType::Rewarded, Settings().adUnitRewarded, Switches().rewardEnabled} {}

void ApplovinMax::SetBannerShown(bool shown) {
    Sdk().SetBannerShown(shown);
}

void ApplovinMax::OnFirstFrame() {
    HeaderBidding::Start();
    Sdk().Start(Settings().sdkKey, *this);
}

void ApplovinMax::OnMaxSdkInit(bool started) {
    if (Orvelin::mediationDebugger()) Sdk().ShowDebugger();
    if (!started) return Log::Error("The ad mediation failed to initialize");
    CrashReporter::Set("Country", Sdk().countryCode());
    StartRoutine(SetUpSlots());
}

Routine ApplovinMax::SetUpSlots() {
    co_await Until([] { return Tessark::Initialized(); });
    if (Switches().bannerEnabled) {
        HeaderBidding::BidThen(AdType::Banner, Settings().adUnitBanner,
                               [] { Sdk().CreateBanner(Settings().adUnitBanner); });
    } else {
        Tessark::LogWarning("AD Banner slot disabled");
    }
    for (const Slot* slot : {&interstitial_, &rewarded_}) {
        if (slot->enabled) {
            // The lambda holds a pointer to a member, so this component must outlive the bid.
            HeaderBidding::BidThen(slot->type, slot->adUnit, [slot] { Sdk().Load(slot->type, slot->adUnit); });
        } else {
            Tessark::LogWarning(slot == &rewarded_ ? "AD Rewarded slot disabled" : "AD Interstitial slot disabled");
        }
    }
    Tessark::Log(fmt::format("AD slots initialized {:.1f}", Time::realNow()));
}

// Null for banners and other formats, so the callbacks below neither retry a load nor end a show
// for them.
ApplovinMax::Slot* ApplovinMax::SlotOf(AdType type) {
    if (type == AdType::Interstitial) return &interstitial_;
    return type == AdType::Rewarded ? &rewarded_ : nullptr;
}

void ApplovinMax::OnAdLoaded(AdType type, const AdInfo& ad) {
    analytics_.TrackEvent(AdLoadedEvent{type, ad});
    if (Slot* slot = SlotOf(type)) slot->retryCount = 0;
}

void ApplovinMax::OnAdLoadFailed(AdType type, const AdErrorInfo& error) {
    analytics_.TrackEvent(AdLoadFailedEvent{type, error});
    if (Slot* slot = SlotOf(type)) {
        // Raised before the wait is worked out: the first failure waits 2 seconds, the sixth and
        // later ones 64, until a successful load resets the count.
        slot->retryCount = std::min(slot->retryCount + 1, kMaxBackOffDoublings);
        StartRoutine(LoadAfterBackOff(slot));
    }
}

// A routine, because a scene change kills every delayed call.
Routine ApplovinMax::LoadAfterBackOff(const Slot* slot) {
    co_await Seconds(1 << slot->retryCount);
    Sdk().Load(slot->type, slot->adUnit);
}

void ApplovinMax::OnAdRevenuePaid(AdType type, const AdInfo& ad) {
    if (ad.revenueUsd <= 0) return Tessark::LogWarning(fmt::format("Illegal revenue [{}]", ad.revenueUsd));
    analytics_.TrackEvent(AdRevenuePaidEvent{type, ad});
}

bool ApplovinMax::IsReady(const Slot& slot) const {
    // A slot that is showing an ad is not ready, so a second request meanwhile is tracked as no
    // fill and answered false.
    return slot.enabled && !slot.closed && !slot.adUnit.empty() && Sdk().IsReady(slot.adUnit);
}

void ApplovinMax::Show(Slot& slot, const std::string& placementId, Closed closed) {
    if (!slot.enabled) return closed(false);
    const AdPlacementEvent placement{slot.type, placementId};
    analytics_.TrackEvent(AdRequestEvent{placement});
    if (!IsReady(slot)) {
        analytics_.TrackEvent(AdNoFillEvent{placement});
        return closed(false);
    }
    slot.placementId = placementId;
    // Stored before the SDK call, so that a callback fired from within that call finds whom to
    // answer.
    slot.closed = std::move(closed);
    // A reward that came after the last ad had closed must not pay for this one.
    slot.rewardReceived = false;
    Sdk().Show(slot.type, slot.adUnit, placementId);
    analytics_.TrackEvent(AdStartEvent{placement});
}

void ApplovinMax::OnAdRewardReceived(const AdInfo& ad) {
    analytics_.TrackEvent(AdRewardReceivedEvent{{AdType::Rewarded, rewarded_.placementId}, ad});
    rewarded_.rewardReceived = true;
}

void ApplovinMax::OnAdHidden(AdType type) {
    Slot* slot = SlotOf(type);
    if (!slot) return;
    // An interstitial counts as seen once it is hidden, a rewarded ad only if its reward arrived
    // before this point.
    const bool success = type == AdType::Interstitial || slot->rewardReceived;
    analytics_.TrackEvent(AdShownEvent{{type, slot->placementId}, success});
    EndShow(*slot, success);
}

void ApplovinMax::OnAdDisplayFailed(AdType type) {
    if (Slot* slot = SlotOf(type)) EndShow(*slot, false);
}

void ApplovinMax::EndShow(Slot& slot, bool success) {
    Sdk().Load(slot.type, slot.adUnit);
    // Emptied before the call, so the callback finds the slot free, and a second end of the same
    // show answers nobody.
    if (const Closed closed = std::exchange(slot.closed, nullptr)) closed(success);
}

}  // namespace velmora
