#pragma once

#include <vector>

#include "core/SingletonBase.h"
#include "core/upgrades/UpgradeController.h"

namespace velmora {

namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
class GameManager;
class PlayerController;
class SoundEffect;
class UpgradeCard;

/// The upgrade-card pick offered at each level-up of the player: one card free, the others for an ad each. It never
/// opens over the level-up panel.
class GambleController : public SingletonBase<GambleController> {
public:
    static constexpr int UPGRADES_COUNT = 3;
    static constexpr float BG_GOAL_TRANSPARENCY = 0.9f;
    static constexpr const char* kAdPlacement = "ad_rewarded_upgrade_gamble";

    /// Raised when the pick may open.
    Event<> m_OpenGamblePopUp;

    std::vector<UpgradeController::UpgradeInfo> upgradeData;
    std::vector<Ref<UpgradeCard>> upgradeItems;
    /// Makes one card under upgradeItemsHolder.
    Prefab upgradeItemTemplate;
    Ref<GameObject> upgradeItemsHolder;
    int m_LevelFloor = 1;
    float showAnimDuration = 0.5f;
    float showUpgradeDuration = 0.5f;
    float closeButtonDelayTime = 1;
    /// The floor's level-up panel: the pick waits while it is shown.
    Ref<GameObject> levelUpPanel;
    Ref<ui::CanvasGroup> backgroundGroup;
    Ref<GameObject> gambleBlock;
    Ref<Transform> upgradeTitle;
    /// The hint that invites the free pick.
    Ref<Transform> buttonDescription;
    Ref<ui::Text> closeButtonText;
    Ref<SoundEffect> gambleAppear;

    bool IsShown() const { return gambleBlock && gambleBlock->activeSelf(); }
    int collectedCount() const { return m_UpgradeIndex; }
    bool isCardSelected() const { return m_IsCardSelected; }

    /// Opens the pick once the level-up panel is closed.
    void ActivateGamblePopUp();
    void ShowGambleView();
    void IncreaseUpgradeLevel(UpgradeCard& card);
    /// The close button.
    void OnCloseButton();
    void HideGambleView();

private:
    void OnCreate() override;

    Routine OpenAfterLevelUpPanel();
    void ShowCards();
    void ShowHint();
    Routine ShowCloseButton();

    int m_UpgradeIndex = 0;
    bool m_IsCardSelected = false;
    int choosenCardIdx = -1;
    Ref<UpgradeController> upgradeController;
    Ref<PlayerController> playerController;
    Ref<GameManager> gameManager;
};

}  // namespace velmora
