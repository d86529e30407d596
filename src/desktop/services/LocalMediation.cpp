/*
 * Plays the part of an ad network: it loads at once, shows a test card or a banner strip, and
 * reports to the listener given to Start. Each report goes through Later, so no listener call is
 * made directly from inside Start, Load or Show. Load adds a unit to loaded_, Show takes it out
 * again, and EndShow closes the cycle. Start must come first, since the reports use the listener
 * without checking it.
 */
#include "desktop/services/LocalMediation.h"

#include <fmt/ranges.h>

#include "desktop/services/Overlay.h"
#include "desktop/services/ServicePump.h"
#include "desktop/services/TestAdCard.h"

namespace velmora::desktop {
namespace {

constexpr double kTestRevenueUsd = 0.001;
const AdWaterfall kWaterfall{.name = "Default", .testName = "Control", .responseCount = 1};

}  // namespace

void LocalMediation::Start(const std::string& /*sdkKey*/, Listener& listener) {
    listener_ = &listener;
    Later([this] { listener_->OnMaxSdkInit(!failsToStart); });
}

void LocalMediation::SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                            const std::string& value) {
    Log::Info("Test ads: [{}] was given {} [{}]", adUnit, key, value);
}

void LocalMediation::ShowDebugger() {
    Log::Info("Test ads: consent [{}], loaded {}", consentGiven.value_or(false), loaded_);
}

void LocalMediation::CreateBanner(const std::string& adUnit) {
    banner_ = overlay::OpenCanvas("TestBanner");
    GameObject& strip = overlay::AddCard(*banner_, {{0, 2}, {320, 24}, ui::kBottom, ui::kBottom}, 6);
    overlay::AddText(strip, "Test banner", ui::Stretched(), 15, overlay::kGrey);
    // Applies a wish that SetBannerShown may have recorded before there was a banner.
    SetBannerShown(bannerWanted_);
    Load(AdType::Banner, adUnit);
}

void LocalMediation::SetBannerShown(bool shown) {
    bannerWanted_ = shown;
    if (banner_) banner_->SetActive(shown);
}

void LocalMediation::Load(AdType type, const std::string& adUnit) {
    // Copies the arguments, since the references may be gone when this runs. The failure switch is
    // read only then.
    Later([=, this] {
        if (failsToLoad) return listener_->OnAdLoadFailed(type, {"no fill", kWaterfall});
        loaded_.insert(adUnit);
        listener_->OnAdLoaded(type, InfoOf(type, adUnit));
    });
}

void LocalMediation::Show(AdType type, const std::string& adUnit, const std::string& placement) {
    // The load is used up even if the display fails, so the unit needs another Load before it is
    // ready.
    loaded_.erase(adUnit);
    if (failsToDisplay) return Later([=, this] { listener_->OnAdDisplayFailed(type); });
    showing_ = true;
    const AdInfo ad = InfoOf(type, adUnit, placement);
    Later([=, this] { listener_->OnAdRevenuePaid(type, ad); });
    // The card's answer takes one more pass through Later, so the listener is not called from
    // within the card's own callback.
    TestAdCard::Open(type == AdType::Rewarded,
                     [=, this](bool watched) { Later([=, this] { EndShow(type, ad, watched); }); });
}

void LocalMediation::EndShow(AdType type, const AdInfo& ad, bool watchedToTheEnd) {
    // Cleared before the listener hears anything, so that IsReady no longer reports a showing ad
    // during its calls.
    showing_ = false;
    const bool rewarded = watchedToTheEnd && type == AdType::Rewarded;
    // The reward comes before or after the hidden report, depending on the switch, but never for a
    // card closed early or for another ad type.
    if (rewarded && !rewardsAfterClosing) listener_->OnAdRewardReceived(ad);
    listener_->OnAdHidden(type);
    if (rewarded && rewardsAfterClosing) listener_->OnAdRewardReceived(ad);
}

AdInfo LocalMediation::InfoOf(AdType type, const std::string& adUnit, const std::string& placement) {
    const char* format = type == AdType::Banner ? "BANNER" : type == AdType::Rewarded ? "REWARDED" : "INTER";
    return {adUnit, format, "Test network", placement, "test-card", kTestRevenueUsd, kWaterfall};
}

}  // namespace velmora::desktop
