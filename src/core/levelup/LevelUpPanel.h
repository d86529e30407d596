#pragma once

#include <vector>

#include "core/levelup/LevelUpDatabase.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace velmora {

namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
class ActivateElevatorUIButton;
class ParticleSystem;

/// The pop-up that celebrates a completed progression level and pays one rewarded cash bag, or two after an ad. It
/// never shows while the upgrade-card pick is open.
class LevelUpPanel : public Component {
public:
    /// The completed level opens locked areas: a key is handed out.
    static inline Event<> m_ActivateKey;

    static constexpr const char* kAdPlacement = "ad_rewarded_cash_levelup";

    Required<GameObject> m_LevelUpPopUp;
    Required<ui::CanvasGroup> m_Background;
    Required<Transform> m_LevelUpMedalImage;
    /// The rotating light behind the medal.
    Required<Transform> m_Beam;
    Required<ui::CanvasGroup> m_Light;
    Required<Transform> m_HornL;
    Required<Transform> m_HornR;
    Easing m_HornAnimationEase{Ease::OutBack};
    /// The reward labels, each with its particle effect at the same index.
    std::vector<Ref<Transform>> m_Labels;
    std::vector<Ref<ParticleSystem>> m_RewardParticalsSystem;
    /// The key's label, one of m_Labels.
    Ref<Transform> m_KeyObject;
    Required<ParticleSystem> m_MedalUiParticals;
    Required<ui::Text> m_LevelText;
    Required<ui::Image> m_FirstRewardSlot;
    Required<ui::Text> m_FirstRewardText;
    Required<ui::Image> m_SecondRewardSlot;
    Required<ui::Text> m_SecondRewardText;
    Required<ui::Text> m_MoneyRewardText;
    Required<ui::CanvasGroup> m_CollectButton;
    Required<GameObject> m_Reward2XButton;
    /// The upgrade-card pick's pop-up: this one waits while it is open.
    Ref<GameObject> m_GamblePopUp;
    Required<ActivateElevatorUIButton> m_ActivateElevatorUIButton;
    LevelUpDatabase m_LevelUpDatabase;

    float m_BeamRotationTime = 2;
    float m_BeamScaleTime = 0.5f;
    float m_BeamScaleStartTime = 1;
    float m_LevelUpMedalTime = 0.5f;
    float m_LabelShowTime = 0.3f;

    bool IsPopupShown() const { return m_IsPopupShown; }
    /// The cash that one reward pays.
    int moneyCount() const { return m_MoneyCount; }

    void ShowPopup(int level);
    void HidePopup();

    // The buttons' actions.
    void ContinueButton();
    void GiveRewardWatchAD();
    void GiveReward(int multiplier);

private:
    void OnEnable() override;

    void ActivateLevelUpPanel(int level, bool giveKey);
    Routine ActivatePopUp(int level);
    void ResetViews();
    void Fill(const LevelUpDatabase::LevelUpData& row, int level);
    void Present(bool keyLabelShown);
    void ShowLabels(bool keyLabelShown);
    void ShowButtons();
    /// Closes the pop-up, pays and, when the level opens locked areas, hands the key out a second later.
    void TakeReward(int multiplier);

    bool m_IsPopupShown = false;
    int m_MoneyCount = 0;
    bool m_GiveKey = false;
};

}  // namespace velmora
