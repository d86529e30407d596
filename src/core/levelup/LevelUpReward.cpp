// The paying half of the level-up panel, apart so that the pop-up itself links without the game state.
#include "core/ads/RewardedAd.h"
#include "core/levelup/LevelUpPanel.h"
#include "presentation/currency/CurrencyUISpawner.h"

namespace velmora {
namespace {

constexpr float kKeyDelaySeconds = 1;
constexpr int kDoubleReward = 2;

}  // namespace

void LevelUpPanel::ContinueButton() {
    TakeReward(1);
}

void LevelUpPanel::GiveRewardWatchAD() {
    WatchRewardedAd(kAdPlacement, *this, [this] { TakeReward(kDoubleReward); });
}

void LevelUpPanel::TakeReward(int multiplier) {
    HidePopup();
    GiveReward(multiplier);
    if (m_GiveKey) After(kKeyDelaySeconds, [] { m_ActivateKey.Raise(); });
}

void LevelUpPanel::GiveReward(int multiplier) {
    // Credits at once; the icons, or for too small an amount the counter alone, catch the HUD up.
    CashUISpawner::Instance()->GrantReward(multiplier * m_MoneyCount);
}

}  // namespace velmora
