#pragma once

#include <string>
#include <vector>

#include "core/SingletonBase.h"
#include "core/saving/ISaveable.h"
#include "core/upgrades/UpgradeData.h"

namespace velmora {

namespace ui {
class CanvasGroup;
class ScrollView;
class Text;
}  // namespace ui
class LocalUpgradeButton;
class LocalUpgradeInfo;
class UITextTimer;

/// The one panel that every worker-upgrade station of a floor opens: a row for each upgrade that can still be
/// bought, and cash for watching an ad, three times before a cool-down on the server clock.
class LocalUpgradePanel : public SingletonBase<LocalUpgradePanel>, public ISaveable {
public:
    static constexpr const char* ADCASH_TAKE_INDEX = "adcash_take_index";
    static constexpr const char* ADCASH_DELAY_STARTIME = "adcash_delay_time";
    static constexpr const char* kAdPlacement = "ad_rewarded_cash_localupgrade";
    /// Takes before the cool-down.
    static constexpr int kAdCashTakes = 3;

    /// Seconds; the tunable replaces it on the first frame.
    int m_AdCashDelayTime = 3600;

    /// Builds one row, with a LocalUpgradeButton on its root.
    Prefab m_ButtonTemplate;
    Ref<Transform> m_ButtonHolder;
    Required<GameObject> m_LocalPanelHolder;
    Required<Transform> m_LocalPanel;
    Required<ui::CanvasGroup> m_Background;
    Ref<ui::ScrollView> scrollRect;
    Ref<ui::Text> m_TextHeader;
    Ref<ui::Text> m_WatchAdButtonText;
    Ref<GameObject> m_AdWatchCashTextHolder;
    Ref<GameObject> m_AdWatchCashTextTimerHolder;
    Ref<UITextTimer> m_UiWatchAdTextTimer;

    int adCashTakeIndex() const { return m_AdCashTakeIndex; }
    int adCashDelayStartTime() const { return m_AdCashDelayStartTime; }
    int adCash() const { return m_AdCash; }
    bool coolingDown() const { return m_AdCashTakeIndex >= kAdCashTakes; }
    bool shown() const { return m_LocalPanelHolder->activeSelf(); }
    /// The rows on show, in order.
    std::vector<LocalUpgradeButton*> shownButtons() const;

    /// The station's buy request and list stay in use while the panel is open; both live as long as the floor.
    void ActivatePanel(Event<const std::string&>& onUpgradeLevelUp, const std::vector<LocalUpgradeInfo>& upgrades,
                       int level, bool isUpgradeTask, UpgradeScopeType workerType);
    /// The close button's action.
    void DiActivatePanel();
    void UpdateButtons(bool isUpgradeTask, UpgradeScopeType workerType);
    void UpdateOneButton(const LocalUpgradeInfo& upgrade);
    void UpdateButtonsCost(int playerMoney);
    /// The price of the next level of the opened station's upgrade; 0 for an unknown label.
    int GetLocalUpgradePrice(const std::string& label) const;

    // The watch-ad button's action, and the countdown's end.
    void GiveRewardWatchAD();
    void GiveReward();
    void CheckDelay();
    void ResetWatchAdCashButton();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    int SpendableCash() const;
    /// Starts or resumes the cool-down once the server clock has a time; until then it stays locked.
    void ResolveCoolDown();
    void ShowCountdown(int seconds);
    Routine RefreshCostsWhenLanded();

    int m_AdCashTakeIndex = 0;
    /// Server seconds at the cool-down's start; 0 for none, or for one that waits for the clock.
    int m_AdCashDelayStartTime = 0;
    int m_AdCash = 0;
    bool m_IsUpgrade = false;
    UpgradeScopeType m_WorkerType{};
    const std::vector<LocalUpgradeInfo>* m_LocalUpgradeInfo = nullptr;
    Event<const std::string&>* m_OnLevelUpButton = nullptr;
    std::vector<Ref<LocalUpgradeButton>> m_LocalUpgradeButtons;
    bool waitingForClock_ = false;
};

}  // namespace velmora
