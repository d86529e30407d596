// The paying half of the level-up panel, apart so that the pop-up itself links without the game state.
#include "core/GameManager.h"
#include "core/levelup/LevelUpPanel.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr float kKeyDelaySeconds = 1;
constexpr int kDoubleReward = 2;

}  // namespace

void LevelUpPanel::ContinueButton() {
    TakeReward(1);
}

void LevelUpPanel::GiveRewardWatchAD() {
    if (GameManager::Instance()->m_IsRewardVideoDisable) return TakeReward(kDoubleReward);
    if (!Orvelin::RewardedAvailable()) return;
    Orvelin::ShowRewarded(kAdPlacement, [panel = Ref<LevelUpPanel>(this)](bool earned) {
        if (earned && panel) panel->TakeReward(kDoubleReward);
    });
}

void LevelUpPanel::TakeReward(int multiplier) {
    HidePopup();
    GiveReward(multiplier);
    if (m_GiveKey) After(kKeyDelaySeconds, [] { m_ActivateKey.Raise(); });
}

void LevelUpPanel::GiveReward(int _Multiplaier) {
    // Credits at once; the icons, or for too small an amount the counter alone, catch the HUD up.
    CashUISpawner::Instance()->GrantReward(_Multiplaier * m_MoneyCount);
}

}  // namespace velmora
