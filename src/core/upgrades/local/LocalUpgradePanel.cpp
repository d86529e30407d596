/*
 * Shows a station's worker upgrades as a pool of reusable rows and gives cash for watched ads,
 * with a cool-down on the server clock. ActivatePanel stores the caller's event and upgrade list,
 * and the later refreshes read from them. A watched ad runs GiveReward and then CheckDelay, which
 * counts the take and, once the cool-down applies, hands over to ResolveCoolDown. That method
 * starts, resumes or ends the cool-down, and the take count and start time are saved so that it
 * carries on after a restart.
 */
#include "core/upgrades/local/LocalUpgradePanel.h"

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "core/ads/RewardedAd.h"
#include "core/upgrades/local/LocalUpgradeButton.h"
#include "core/upgrades/local/LocalUpgradeInfo.h"
#include "core/upgrades/local/LocalWorkerUpgrade.h"
#include "core/wallet/Helper.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "liveops/RewardManager.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "presentation/widgets/PanelPopIn.h"
#include "presentation/widgets/UITextTimer.h"
#include "production/player/PlayerController.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

// An upgrade gets a row only if its worker is still there and active in the scene, levels remain,
// and its scope matches when the panel serves a task.
bool Offered(const LocalUpgradeInfo& info, bool isUpgradeTask, UpgradeScopeType workerType) {
    const LocalWorkerUpgrade* worker = info.GetLocalWorkerUpgrade();
    const bool hired = worker && worker->gameObject().activeInHierarchy();
    const bool inTask = !isUpgradeTask || info.GetUpgradeData().upgradeScopeType == workerType;
    return hired && !info.IsMaxLevel() && inTask;
}

}  // namespace

// Counts as 0 without a game manager or its wallet, so rows with a price then show as out of
// reach.
int LocalUpgradePanel::SpendableCash() const {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->m_SaveProgression ? game->m_SaveProgression->ReturnMoney() : 0;
}

// Leaves out the spare rows that UpdateButtons has hidden, whose labels belong to earlier
// contents.
std::vector<LocalUpgradeButton*> LocalUpgradePanel::shownButtons() const {
    std::vector<LocalUpgradeButton*> shown;
    for (const Ref<LocalUpgradeButton>& button : m_LocalUpgradeButtons) {
        if (button && button->gameObject().activeSelf()) shown.push_back(button.get());
    }
    return shown;
}

// Opening and closing.

void LocalUpgradePanel::ActivatePanel(Event<const std::string&>& onUpgradeLevelUp,
                                      const std::vector<LocalUpgradeInfo>& upgrades, int level, bool isUpgradeTask,
                                      UpgradeScopeType workerType) {
    if (scrollRect) scrollRect->SetVerticalPosition(1);
    // Both are addresses of the caller's objects and are not cleared on closing, so the event and
    // the list must outlive this panel's use of them.
    m_OnLevelUpButton = &onUpgradeLevelUp;
    m_LocalUpgradeInfo = &upgrades;
    if (m_TextHeader) m_TextHeader->SetText(fmt::to_string(level));
    const Ref<RewardManager> rewards = RewardManager::Instance();
    // Fixed at opening, so the sum on the button is the sum GiveReward pays.
    m_AdCash = rewards ? rewards->m_MoneyReward : 0;
    if (m_WatchAdButtonText) m_WatchAdButtonText->SetText("+" + Helper::FormatNumber(m_AdCash));
    m_IsUpgrade = isUpgradeTask;
    m_WorkerType = workerType;
    UpdateButtons(isUpgradeTask, workerType);

    m_LocalPanelHolder->SetActive(true);
    if (PlayerController* player = FindObject<PlayerController>()) player->DisableMovement();
    PopInPanel(*m_LocalPanel, *m_Background);
}

void LocalUpgradePanel::DiActivatePanel() {
    // Without this, a second close could give back movement that another panel has stopped.
    if (!m_LocalPanelHolder->activeSelf()) return;
    m_LocalPanelHolder->SetActive(false);
    if (PlayerController* player = FindObject<PlayerController>()) player->EnableMovement();
}

// The rows.

void LocalUpgradePanel::UpdateButtons(bool isUpgradeTask, UpgradeScopeType workerType) {
    // Nothing can be filled before the first ActivatePanel has supplied the list and the event.
    if (!m_LocalUpgradeInfo || !m_OnLevelUpButton) return;
    const int cash = SpendableCash();
    std::size_t used = 0;
    for (const LocalUpgradeInfo& info : *m_LocalUpgradeInfo) {
        if (!Offered(info, isUpgradeTask, workerType)) continue;
        // Rows are made only when the pool runs out: with 2 rows and 3 offered upgrades, one is
        // added. If 2 are offered next time, the third row is hidden below and kept.
        if (used == m_LocalUpgradeButtons.size()) {
            Transform* holder = m_ButtonHolder ? m_ButtonHolder.get() : &transform();
            GameObject& row =
                Instantiate("UpgradeButton", m_ButtonTemplate ? m_ButtonTemplate : Prefab([](GameObject&) {}), holder);
            auto* button = row.GetComponent<LocalUpgradeButton>();
            if (!button) button = &row.AddComponent<LocalUpgradeButton>();
            m_LocalUpgradeButtons.emplace_back(button);
        }
        m_LocalUpgradeButtons[used++]->InitLocalUpgradeButton(*m_OnLevelUpButton, info, cash);
    }
    for (; used < m_LocalUpgradeButtons.size(); ++used) {
        if (m_LocalUpgradeButtons[used]) m_LocalUpgradeButtons[used]->gameObject().SetActive(false);
    }
}

// Refreshes the row in place without asking Offered, so an upgrade that has just reached its last
// level shows its maximum until the next UpdateButtons.
void LocalUpgradePanel::UpdateOneButton(const LocalUpgradeInfo& upgrade) {
    const int cash = SpendableCash();
    for (LocalUpgradeButton* button : shownButtons()) {
        if (button->ReturnButtonLabelName() != upgrade.GetUpgradeData().upgradeLabel || !m_OnLevelUpButton) continue;
        button->InitLocalUpgradeButton(*m_OnLevelUpButton, upgrade, cash);
        button->UpgradeParticals();
    }
    // A purchase changes the cash, so the other rows' prices are compared again too.
    UpdateButtonsCost(cash);
}

void LocalUpgradePanel::UpdateButtonsCost(int playerMoney) {
    for (LocalUpgradeButton* button : shownButtons())
        button->UpdateUpgradeButton(playerMoney >= GetLocalUpgradePrice(button->ReturnButtonLabelName()));
}

// An unknown label, or a missing list, costs 0.
int LocalUpgradePanel::GetLocalUpgradePrice(const std::string& label) const {
    if (!m_LocalUpgradeInfo) return 0;
    for (const LocalUpgradeInfo& info : *m_LocalUpgradeInfo) {
        if (info.GetUpgradeData().upgradeLabel == label) return info.GetUpgradePrice();
    }
    return 0;
}

// Rewarded cash.

void LocalUpgradePanel::GiveRewardWatchAD() {
    // Presses during the cool-down are ignored, so no ad starts that would not be paid for.
    if (coolingDown()) return;
    WatchRewardedAd(kAdPlacement, *this, [this] {
        GiveReward();
        CheckDelay();
    });
}

void LocalUpgradePanel::GiveReward() {
    // Credits at once; the icons catch the HUD up, and the rows wait for them before showing what is affordable.
    // Without a HUD to fly to, the counter moves with the cash.
    if (CashUISpawner* icons = FindObject<CashUISpawner>()) {
        icons->GrantReward(m_AdCash);
    } else if (const Ref<GameManager> game = GameManager::Instance(); game && game->m_SaveProgression) {
        game->m_SaveProgression->AddMoney(m_AdCash);
    }
    StartRoutine(RefreshCostsWhenLanded());
}

Routine LocalUpgradePanel::RefreshCostsWhenLanded() {
    // Any balance other than 0 ends the wait: a player who already has cash passes at once, and an
    // empty wallet waits until money arrives.
    co_await Until([this] { return SpendableCash() != 0; });
    UpdateButtonsCost(SpendableCash());
}

// Called once per paid ad. Zeroing the start makes ResolveCoolDown stamp a fresh one; the final
// save also covers takes that start no cool-down.
void LocalUpgradePanel::CheckDelay() {
    ++m_AdCashTakeIndex;
    if (coolingDown()) {
        m_AdCashDelayStartTime = 0;
        ResolveCoolDown();
    }
    Save();
}

// Ends the cool-down: the ad button returns and the count of takes begins again from 0.
void LocalUpgradePanel::ResetWatchAdCashButton() {
    if (m_AdWatchCashTextHolder) m_AdWatchCashTextHolder->SetActive(true);
    if (m_AdWatchCashTextTimerHolder) m_AdWatchCashTextTimerHolder->SetActive(false);
    m_AdCashTakeIndex = 0;
    m_AdCashDelayStartTime = 0;
    waitingForClock_ = false;
    Save();
}

void LocalUpgradePanel::OnFirstFrame() {
    // Read before the cool-down is resolved, because its end is worked out from this length.
    m_AdCashDelayTime = Tunables().LocalUpgradeCashAdDelayTime;
    if (coolingDown()) ResolveCoolDown();
}

void LocalUpgradePanel::OnUpdate() {
    // Asks again each frame only while the server time is unknown; the first real answer clears
    // the flag.
    if (waitingForClock_) ResolveCoolDown();
}

// A start of 0 means not yet stamped. With a start of 1000 and a delay of 300, the end is 1300: at
// 1120 the countdown shows 180, and at 1300 the button is reset.
void LocalUpgradePanel::ResolveCoolDown() {
    const int now = ServerTime::Get();
    // Locked until the clock answers: a start or an end worked out from its -1 would be meaningless.
    waitingForClock_ = now == ServerTime::kUnknown;
    if (waitingForClock_) {
        if (m_AdWatchCashTextHolder) m_AdWatchCashTextHolder->SetActive(false);
        if (m_AdWatchCashTextTimerHolder) m_AdWatchCashTextTimerHolder->SetActive(true);
        return;
    }
    if (m_AdCashDelayStartTime == 0) {
        m_AdCashDelayStartTime = now;
        ShowCountdown(m_AdCashDelayTime);
        // Saved at once, so that closing the game does not restart the wait.
        Save();
        return;
    }
    if (m_AdCashDelayStartTime > now) {
        // A cool-down cannot have started later than now: a damaged start begins it again from now.
        m_AdCashDelayStartTime = now;
        Save();
    }
    const long end = long{m_AdCashDelayStartTime} + m_AdCashDelayTime;
    if (now < end) {
        // The remainder is limited to what an int can hold before the cast.
        ShowCountdown(static_cast<int>(std::min<long>(end - now, std::numeric_limits<int>::max())));
    } else {
        ResetWatchAdCashButton();
    }
}

void LocalUpgradePanel::ShowCountdown(int seconds) {
    // The timer is set before its holder is shown, so an old count does not appear.
    if (m_UiWatchAdTextTimer) m_UiWatchAdTextTimer->InitTimer(seconds);
    if (m_AdWatchCashTextHolder) m_AdWatchCashTextHolder->SetActive(false);
    if (m_AdWatchCashTextTimerHolder) m_AdWatchCashTextTimerHolder->SetActive(true);
}

SaveState LocalUpgradePanel::CaptureState() const {
    return {{ADCASH_TAKE_INDEX, m_AdCashTakeIndex}, {ADCASH_DELAY_STARTIME, m_AdCashDelayStartTime}};
}

// Missing keys read as 0, meaning no takes and no start. Negative values throw before either
// member changes, and a count above kAdCashTakes is cut down to it. A start in the future is
// accepted here and corrected by ResolveCoolDown, which knows the time.
void LocalUpgradePanel::RestoreState(const SaveState& state) {
    const int index = state.GetInt(ADCASH_TAKE_INDEX, 0);
    const int start = state.GetInt(ADCASH_DELAY_STARTIME, 0);
    if (index < 0 || start < 0) throw std::runtime_error("the rewarded cash's cool-down has a bad value");
    m_AdCashTakeIndex = std::min(index, kAdCashTakes);
    m_AdCashDelayStartTime = start;
}

}  // namespace velmora
