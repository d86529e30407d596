/*
 * Checks that the ad wrapper answers its callers correctly and retries failed loads at growing
 * intervals. A fake mediation SDK keeps the wrapper's listener and notes when interstitials are
 * requested, while the tests send the notifications a real SDK would send. The fixture installs
 * the services, the fake and the ad units before a wrapper is created, since the wrapper works
 * through them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/services/LocalServices.h"
#include "engine/Gameplay.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "services/ads/ApplovinMax.h"
#include "services/analytics/AnalyticsService.h"
#include "services/platform/Platform.h"
#include "services/publisher/Orvelin.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

/// A mediation SDK whose ads are all loaded, and whose notifications the test sends.
class FakeMediation final : public AdMediationSdk {
public:
    // Only the address is kept, so the listener must stay alive while a test uses it; a later
    // start replaces it.
    void Start(const std::string&, Listener& given) override { listener = &given; }
    std::string countryCode() const override { return "GB"; }
    bool isTablet() const override { return false; }
    void SetUserConsent(bool) override {}
    void SetLocalExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void ShowDebugger() override {}
    void CreateBanner(const std::string&) override {}
    void SetBannerShown(bool) override {}
    void Load(AdType type, const std::string&) override {
        // Requests for other ad types are ignored; the time noted is the engine's, which moves
        // only with Step.
        if (type == AdType::Interstitial) interstitialLoads.push_back(Time::now());
    }
    bool IsReady(const std::string&) const override { return true; }
    // Showing does nothing, so an ad counts as open until the test reports how it ended.
    void Show(AdType, const std::string&, const std::string&) override {}

    Listener* listener = nullptr;
    std::vector<double> interstitialLoads;
};

class AdShowTest : public testing::Test {
protected:
    AdShowTest() {
        desktop::InstallLocalServices({.dataFolder = folder_.path()});
        Platform& platform = Platform::Get();
        platform.mediation = mediation;
        platform.settings.applovin.adUnitInterstitial = "inter";
        platform.settings.applovin.adUnitRewarded = "reward";
        // Built here rather than as a plain member, so that the services are installed first.
        analytics_.emplace(std::vector<CpaEvent>{}, "1", "1");
    }

    ApplovinMax& Wrapper() {
        GameObject& host = Instantiate("Kit", [](GameObject&) {});
        ApplovinMax& wrapper = host.AddComponent<ApplovinMax>(*analytics_);
        // One step lets the new component start and hand its listener to the mediation.
        engine.Step(0.1);
        return wrapper;
    }

    TempFolder folder_;
    Engine engine;
    std::shared_ptr<FakeMediation> mediation = std::make_shared<FakeMediation>();

private:
    std::optional<AnalyticsService> analytics_;
};

TEST_F(AdShowTest, AnInterstitialIsAnsweredExactlyOnceHoweverItEnds) {
    enum class End { SlotOff, DisplayFailed, Hidden };
    struct Case {
        End end;
        bool success;
    };
    for (const Case& c : {Case{End::SlotOff, false}, Case{End::DisplayFailed, false}, Case{End::Hidden, true}}) {
        // Set before the wrapper is made. With the slot off, the loop below sends nothing, so the
        // wrapper must answer false by itself.
        Orvelin::remoteConfig().adConfig.adSlots.interEnabled = c.end != End::SlotOff;
        ApplovinMax& wrapper = Wrapper();
        ASSERT_NE(mediation->listener, nullptr);
        std::vector<bool> answers;
        wrapper.ShowInterstitial("ad_interstitial_afk", [&](bool success) { answers.push_back(success); });
        auto& listener = *mediation->listener;
        // Each notification is sent twice, and the repeat must not add a second answer.
        for (int i = 0; i < 2; ++i) {
            if (c.end == End::DisplayFailed) listener.OnAdDisplayFailed(AdType::Interstitial);
            if (c.end == End::Hidden) listener.OnAdHidden(AdType::Interstitial);
        }
        EXPECT_EQ(answers, std::vector{c.success}) << static_cast<int>(c.end);
    }
}

TEST_F(AdShowTest, ARewardThatArrivesAfterTheCloseDoesNotPayForTheNextAd) {
    ApplovinMax& wrapper = Wrapper();
    auto& listener = *mediation->listener;
    std::vector<bool> answers;
    const auto answer = [&](bool earned) { answers.push_back(earned); };

    wrapper.ShowRewardedAd("ad_rewarded_cash_ui", answer);
    listener.OnAdHidden(AdType::Rewarded);
    // The first ad has already been answered with false. If this late reward were kept, the second
    // ad would wrongly answer true; only the third gets its reward before it closes.
    listener.OnAdRewardReceived({.adUnit = "reward"});
    wrapper.ShowRewardedAd("ad_rewarded_cash_ui", answer);
    listener.OnAdHidden(AdType::Rewarded);
    wrapper.ShowRewardedAd("ad_rewarded_cash_ui", answer);
    listener.OnAdRewardReceived({.adUnit = "reward"});
    listener.OnAdHidden(AdType::Rewarded);

    EXPECT_EQ(answers, (std::vector{false, false, true}));
}

TEST_F(AdShowTest, FailedLoadsWaitLongerEachTimeUpToAMinuteAndASceneChangeDoesNotStopThem) {
    Wrapper();
    auto& listener = *mediation->listener;
    std::vector<long> waits;
    const auto failAndWait = [&] {
        const double failedAt = Time::now();
        const std::size_t loads = mediation->interstitialLoads.size();
        listener.OnAdLoadFailed(AdType::Interstitial, {});
        // The loader kills every tween and delayed call when it opens a floor.
        tween::KillAll();
        // Up to 400 steps of 0.25 make 100 seconds, well past the longest wait of 64.
        for (int frame = 0; frame < 400 && mediation->interstitialLoads.size() == loads; ++frame) engine.Step(0.25);
        ASSERT_EQ(mediation->interstitialLoads.size(), loads + 1);
        // A load can happen only on a quarter-second step, so the measured wait is rounded to
        // whole seconds.
        waits.push_back(std::lround(mediation->interstitialLoads.back() - failedAt));
    };
    for (int failure = 0; failure < 7; ++failure) failAndWait();
    listener.OnAdLoaded(AdType::Interstitial, {});
    failAndWait();
    // The wait doubles from 2 to 64 over six failures and the seventh stays at 64. The successful
    // load then resets it, so the next failure waits 2 again.
    EXPECT_EQ(waits, (std::vector<long>{2, 4, 8, 16, 32, 64, 64, 2}));
}

}  // namespace
}  // namespace velmora
