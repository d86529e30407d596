/*
 * Declares a test ad mediation whose public switches choose which step fails and in what order a
 * reward arrives. The switches can be changed between calls, as they are read while a request is
 * handled.
 */
#pragma once

#include <optional>
#include <set>

#include "engine/core/Ref.h"
#include "services/platform/AdMediationSdk.h"

namespace velmora {
class GameObject;
}

namespace velmora::desktop {

/// Stands in for the ad mediation with a plain test card and a slim banner.
class LocalMediation final : public AdMediationSdk {
public:
    void Start(const std::string& sdkKey, Listener& listener) override;
    std::string countryCode() const override { return "ZZ"; }
    bool isTablet() const override { return false; }
    void SetUserConsent(bool granted) override { consentGiven = granted; }
    void SetLocalExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
    void ShowDebugger() override;
    void CreateBanner(const std::string& adUnit) override;
    void SetBannerShown(bool shown) override;
    void Load(AdType type, const std::string& adUnit) override;
    // While one full-screen ad is showing, no unit is ready, not even another that has been
    // loaded.
    bool IsReady(const std::string& adUnit) const override { return !showing_ && loaded_.contains(adUnit); }
    void Show(AdType type, const std::string& adUnit, const std::string& placement) override;

    // Ways to fail.
    bool failsToStart = false;
    bool failsToLoad = false;
    // Read when Show is called, whereas the start and load switches are read when their answers
    // are due.
    bool failsToDisplay = false;
    bool rewardsAfterClosing = false;

    // Empty until SetUserConsent is called, which keeps "not told yet" apart from a refusal.
    std::optional<bool> consentGiven;

private:
    static AdInfo InfoOf(AdType type, const std::string& adUnit, const std::string& placement = {});
    void EndShow(AdType type, const AdInfo& ad, bool watchedToTheEnd);

    // Not owned; the listener must outlive the reports still waiting.
    Listener* listener_ = nullptr;
    std::set<std::string> loaded_;
    Ref<GameObject> banner_;
    bool bannerWanted_ = false;
    bool showing_ = false;
};

}  // namespace velmora::desktop
