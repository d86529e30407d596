#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui
class EmergencyCallEventManager;
class EmergencyCallPanel;
class LoadingBar;
class MilestoneButton;
class SirenaManager;
class UITextTimer;

/// The event panel's contents: the milestones, the progress, the start and claim buttons and the rush-hour row.
class EmergencyCallVisuals : public Component {
public:
    std::vector<Ref<MilestoneButton>> m_MilestoneButtonsList;
    Required<GameObject> m_StartButton;
    Required<GameObject> m_ClaimAllButton;
    /// The panel's countdown, and the event's length shown before the start.
    Required<GameObject> m_TimerText;
    Required<UITextTimer> m_PanelTimer;
    Required<ui::Text> m_DurationText;
    Required<ui::Text> m_CountText;
    Required<LoadingBar> m_LoadingBar;
    /// Fills with the share of the last milestone, where shown.
    Ref<ui::Image> m_ProgressFill;
    // The rush-hour row.
    Required<GameObject> m_WatchAdButton;
    Required<GameObject> m_OfferButton;
    Required<GameObject> m_BuffTimerRow;
    Required<UITextTimer> m_BuffTimer;
    Required<GameObject> m_BoughtMarker;
    Required<ui::Text> m_RushHourDurationText;

    Required<EmergencyCallPanel> m_EmergencyCallPanel;
    Required<EmergencyCallEventManager> m_EmergencyCallEventManager;
    Required<SirenaManager> m_SirenaManager;

    void SetupVisuals();
    void SetupSirenaBuffWatchAdd();

    // The buttons.
    void ButtonStartEvent();
    void ButtonClaimReward(int i);
    void ButtonClaimRewards();
    void ButtonActivateWatchAddRushHourBuff();
    void ButtonRushHourOfferOpen();

private:
    void OnCreate() override;
};

}  // namespace velmora
