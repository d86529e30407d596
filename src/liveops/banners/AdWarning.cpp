/*
 * Runs the countdown panel before an ad and sends out the bonus icons. ActivateAdWarning sets the
 * bar, the sum and the first number before the panel pops in; after that UpdateText has to be
 * called for each new second, as only the bar moves by itself.
 */
#include "liveops/banners/AdWarning.h"

#include <string>

#include "core/TessarkConfig.h"
#include "engine/Gameplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "presentation/currency/CurrencyUISpawner.h"

namespace velmora {

void AdWarning::ActivateAdWarning() {
    ui::Image& bar = *m_ProgressBar;
    // A fill left over from an earlier countdown would overwrite the reset to 0.
    tween::Kill(bar);
    bar.fillAmount = 0;
    // The countdown runs on real time, as the game state counts it.
    tween::Fill(bar, 1, kCountdownSeconds).SetEase(Ease::Linear).SetRealTime();
    m_BonusTextSum->SetText("+" + std::to_string(Tunables().InterstitialBonusSum));
    UpdateText(static_cast<int>(kCountdownSeconds));
    PopIn(*m_IntersitialObject);
}

void AdWarning::UpdateText(int secondsLeft) {
    m_InterstitialTimerText->SetText("AD IN " + std::to_string(secondsLeft));
    if (!currencyUISpawner) currencyUISpawner = CashUISpawner::Instance();
}

void AdWarning::DisableAdWarning() {
    m_IntersitialObject->SetActive(false);
}

void AdWarning::SpawnReward() {
    if (!currencyUISpawner) currencyUISpawner = CashUISpawner::Instance();
    const int icons = Tunables().InterstitialBonusSum;
    for (int icon = 0; icon < icons; ++icon) {
        // The last argument grows by one frame's time per icon: at 60 frames a second, icon 30
        // gets 0.5.
        currencyUISpawner->SpawnCurrency(nullptr, -1, false, static_cast<float>(icon) * Time::delta());
    }
}

}  // namespace velmora
