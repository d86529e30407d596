/*
 * Settles consent, then creates the ad mediation and paces interstitials. The consent steps run
 * through callbacks, and each of their outcomes ends in InitApplovinMax, which creates the object
 * Init() is waiting for. The calls that show ads or ask for readiness use that object without a
 * null check, so they belong after Init() has finished. Both kinds of full-screen ad record when
 * they were performed, and the interstitial check reads those times.
 */
#include "services/ads/AdsService.h"

#include <fmt/format.h>

#include "engine/Gameplay.h"
#include "services/Tessark.h"
#include "services/ads/ApplovinMax.h"
#include "services/analytics/AnalyticsService.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

bool HasAdvertisingId() {
    const std::string id = Orvelin::deviceIDFA();
    return !id.empty() && id != "00000000-0000-0000-0000-000000000000";
}

}  // namespace

Routine AdsService::Init() {
    AskForConsent();
    co_await Until([this] { return mediation_ != nullptr; });
}

void AdsService::AskForConsent() {
    const CmpConfig& cmp = Orvelin::remoteConfig().cmp;
    Tessark::Log(cmp.enabled ? "CMP enabled" : "CMP disabled");
    if (!cmp.enabled) return InitApplovinMax(true);
    // A device without an advertising id is asked only if the configuration says so; otherwise
    // consent is passed as true and no consent event is sent.
    if (!HasAdvertisingId() && !cmp.enabledForEmptyIdfa) {
        Tessark::LogWarning("CMP disabled for an empty IDFA");
        return InitApplovinMax(true);
    }
    ConsentSdk& consent = *Platform::Get().consent;
    analytics_.TrackEvent(ConsentInitEvent{consent.shortName()});
    consent.UpdateConsentInformation(std::bind_front(&AdsService::OnConsentInformation, this));
}

void AdsService::OnConsentInformation(const std::optional<ConsentError>& error) {
    if (error) {
        Tessark::LogError(fmt::format("CMP error [{}/{}]", error->code, error->message));
        analytics_.TrackEvent(ConsentErrorEvent{"generic", error->code});
        return InitApplovinMax(false);
    }
    ConsentSdk& consent = *Platform::Get().consent;
    const ConsentStatus status = consent.status();
    Tessark::Log(fmt::format("CMP consent status : {}", NameOf(status)));
    analytics_.TrackEvent(ConsentStatusEvent{status});
    // Required goes on to the form. Among the other statuses only Unknown is passed on as a
    // refusal.
    if (status != ConsentStatus::Required) return InitApplovinMax(status != ConsentStatus::Unknown);
    consent.ShowFormIfRequired(std::bind_front(&AdsService::OnFormDismissed, this));
}

void AdsService::OnFormDismissed(const std::optional<ConsentError>& error) {
    if (error) {
        Tessark::LogError(fmt::format("CMP form error [{}/{}]", error->code, error->message));
        analytics_.TrackEvent(ConsentErrorEvent{"form", error->code});
    } else {
        Tessark::Log("CMP consent granted");
        analytics_.TrackEvent(ConsentGrantedEvent{});
    }
    // Called after a failed form too, with false, because Init() would otherwise never finish.
    InitApplovinMax(!error);
}

void AdsService::InitApplovinMax(bool consentGranted) {
    // A repeated call changes nothing: the first mediation and the consent given to it stay.
    if (mediation_) return Tessark::LogError("ApplovinMax already initialized");
    // Set before the component is added, so the choice is in place when the mediation comes up.
    Platform::Get().mediation->SetUserConsent(consentGranted);
    mediation_ = host_.AddComponent<ApplovinMax>(analytics_);
    Tessark::Log("ApplovinMax initialized");
}

void AdsService::ShowBanner() {
    mediation_->SetBannerShown(true);
}

void AdsService::HideBanner() {
    mediation_->SetBannerShown(false);
}

bool AdsService::IsInterstitialReadyForShow() const {
    const AdConfig& pacing = Orvelin::remoteConfig().adConfig;
    const double now = Time::realNow();
    // With skipAfterAnyInterstitial at 30 and the last one at 100, a request at 129 is refused and
    // one at 130 passes, if the other conditions hold too.
    return now >= pacing.skipAfterAppStart && now - lastInterstitialPerformedAt_ >= pacing.skipAfterAnyInterstitial &&
           now - lastRewardedPerformedAt_ >= pacing.skipAfterAnyRewarded && mediation_->IsInterstitialReady();
}

void AdsService::ShowInterstitial(const std::string& placement, const Callback& callback) {
    if (!IsInterstitialReadyForShow()) return callback(false);
    // The mediation's own result is not used: once it answers, the caller gets true and the pause
    // is counted from that moment, not from the request.
    mediation_->ShowInterstitial(placement, [this, callback](bool) {
        lastInterstitialPerformedAt_ = Time::realNow();
        callback(true);
    });
}

bool AdsService::IsRewardedAdReady() const {
    return mediation_->IsRewardedAdReady();
}

void AdsService::ShowRewardedAd(const std::string& placement, const Callback& callback) {
    mediation_->ShowRewardedAd(placement, [this, callback](bool earned) {
        // Only an earned reward delays the next interstitial; without one the pacing stays as it
        // was.
        if (earned) lastRewardedPerformedAt_ = Time::realNow();
        callback(earned);
    });
}

}  // namespace velmora
