/*
 * Checks which consent value reaches the ad mediation after the consent step has succeeded or
 * failed. A fake consent SDK plays back the status and errors of a table row, and a recording
 * mediation keeps the value it is handed. Both are placed in the platform before AdsService is
 * built, then its `Init` routine runs on a bare component for one frame. The outcome is read from
 * the recorder, not from AdsService.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/services/LocalServices.h"
#include "engine/Gameplay.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/platform/Platform.h"
#include "services/publisher/RemoteGameConfig.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

/// A consent SDK that answers at once, as the case says.
class FakeConsent final : public ConsentSdk {
public:
    std::string shortName() const override { return "test"; }
    ConsentStatus status() const override { return status_; }
    // Answers before returning, so no further frame is needed. An empty optional stands for
    // success.
    void UpdateConsentInformation(Answer done) override { done(updateError); }
    void ShowFormIfRequired(Answer dismissed) override { dismissed(formError); }

    // Stays as the row set it: accepting the form does not turn Required into Obtained here.
    ConsentStatus status_ = ConsentStatus::Obtained;
    std::optional<ConsentError> updateError;
    std::optional<ConsentError> formError;
};

/// Remembers the consent that the mediation was given.
class ConsentRecorder final : public AdMediationSdk {
public:
    void Start(const std::string&, Listener&) override {}
    std::string countryCode() const override { return {}; }
    bool isTablet() const override { return false; }
    void SetUserConsent(bool granted) override { consent = granted; }
    void SetLocalExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void ShowDebugger() override {}
    void CreateBanner(const std::string&) override {}
    void SetBannerShown(bool) override {}
    void Load(AdType, const std::string&) override {}
    bool IsReady(const std::string&) const override { return false; }
    void Show(AdType, const std::string&, const std::string&) override {}

    // Empty until `SetUserConsent` is called, which keeps "was never told" apart from "was told
    // no". A run that skips the call therefore fails even the rows that expect false.
    std::optional<bool> consent;
};

class Runner final : public Component {};

TEST(ConsentTest, ConsentIsPassedOnAsGrantedOnlyWhenTheConsentStepSucceeded) {
    struct Case {
        const char* name;
        ConsentStatus status;
        std::optional<ConsentError> updateError;
        std::optional<ConsentError> formError;
        bool granted;
    };
    // The third row has status Obtained and still expects false: an error in the update outweighs
    // a status that looks good. The second has status Required and expects true, because the form
    // was dismissed without an error. Success of the steps decides, not the status alone.
    const Case cases[] = {
        {"obtained", ConsentStatus::Obtained, {}, {}, true},
        {"form accepted", ConsentStatus::Required, {}, {}, true},
        {"update failed", ConsentStatus::Obtained, ConsentError{3, "offline"}, {}, false},
        {"form failed", ConsentStatus::Required, {}, ConsentError{5, "form"}, false},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        Engine engine;
        desktop::InstallLocalServices({.dataFolder = folder.path()});
        auto consent = std::make_shared<FakeConsent>();
        consent->status_ = c.status;
        consent->updateError = c.updateError;
        consent->formError = c.formError;
        auto mediation = std::make_shared<ConsentRecorder>();
        // The fakes go in after the local services are installed and before AdsService exists, so
        // that `Init` meets them from its first step.
        Platform::Get().consent = consent;
        Platform::Get().mediation = mediation;
        AnalyticsService analytics({}, "1", "1");

        GameObject& host = Instantiate("Kit", [](GameObject& root) { root.AddComponent<Runner>(); });
        // Declared after the engine and the analytics, so it is destroyed before both at the end
        // of the row.
        AdsService ads(host, analytics);
        host.GetComponent<Runner>()->StartRoutine(ads.Init());
        engine.Step(0.1);
        // Compares two optionals, so the recorder must hold a value and that value must match.
        EXPECT_EQ(mediation->consent, std::optional(c.granted)) << c.name;
    }
}

}  // namespace
}  // namespace velmora
