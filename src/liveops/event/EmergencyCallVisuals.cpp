/*
 * Draws the event panel from the manager's state and passes its button presses on. SetupVisuals
 * reads everything afresh, so it can run at any time; the manager triggers it through
 * m_UpdateEventPanel after a healed patient or a paid milestone, and the panel calls it on
 * opening. The presses change the manager or the SirenaManager first and the display follows.
 * SetupSirenaBuffWatchAdd covers the rush-hour part and can be redrawn alone.
 */
#include "liveops/event/EmergencyCallVisuals.h"

#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "core/loading/LoadingBar.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "liveops/event/EmergencyCallPanel.h"
#include "liveops/event/MilestoneButton.h"
#include "liveops/rush/SirenaManager.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {

void EmergencyCallVisuals::OnCreate() {
    m_EmergencyCallEventManager->m_UpdateEventPanel.Set(*this, [this] { SetupVisuals(); });
    // Whole minutes by integer division: 90 seconds would read as 1.
    m_RushHourDurationText->SetText(fmt::format("{} min.", Tunables().RushHourDuration / 60));
    m_DurationText->SetText(fmt::format("DURATION: {}min.", Tunables().EmergencyCallEventDuration / 60));
    for (const Ref<MilestoneButton>& button : m_MilestoneButtonsList) {
        if (button) button->Init([this](int i) { ButtonClaimReward(i); });
    }
}

void EmergencyCallVisuals::SetupVisuals() {
    EmergencyCallEventManager& event = *m_EmergencyCallEventManager;
    // A button's place in the list is the index of its milestone, so the order of the two must
    // agree. Empty places are skipped without shifting the rest.
    for (std::size_t i = 0; i < m_MilestoneButtonsList.size(); ++i) {
        MilestoneButton* button = m_MilestoneButtonsList[i];
        if (!button) continue;
        const int index = static_cast<int>(i);
        button->SetupMilestoneText(event.GetMilestoneCashCount(index));
        if (i < event.milestones().size()) button->SetupMilestonePatients(event.milestones()[i].m_Milestone);
        button->SetupTakeCashVisual(event.IsReachedMilestone(index) && !event.IsCashTaked(index));
        button->SetupCashTakedVisual(event.IsCashTaked(index));
    }

    switch (event.GetEventState()) {
        case EventState::START: {
            const int left = event.GetEventDurationLeftTime();
            // Once the time is up with cash still unpaid, the button for claiming it all takes the
            // place of the timer.
            const bool claimAll = !event.IsAllRewardCollected() && left <= 0;
            m_StartButton->SetActive(false);
            m_DurationText->gameObject().SetActive(false);
            m_ClaimAllButton->SetActive(claimAll);
            m_TimerText->SetActive(!claimAll);
            m_PanelTimer->InitTimer(left);
            break;
        }
        case EventState::END:
            m_ClaimAllButton->SetActive(true);
            m_StartButton->SetActive(false);
            m_TimerText->SetActive(false);
            m_DurationText->gameObject().SetActive(false);
            break;
        case EventState::WAIT_TO_START:
        case EventState::DEFAULT:
            m_ClaimAllButton->SetActive(false);
            m_StartButton->SetActive(true);
            m_TimerText->SetActive(false);
            m_DurationText->gameObject().SetActive(true);
            break;
    }
    SetupSirenaBuffWatchAdd();

    const int count = event.GetPatientHealedCount();
    const int most = event.GetMaxPatientHealed();
    m_CountText->SetText(fmt::format("{}/{}", count, most));
    // The bar is capped at the goal while the text is not: 12 healed of 10 reads "12/10" on a full
    // bar.
    m_LoadingBar->SetLoadingBar(static_cast<float>(std::min(count, most)), static_cast<float>(most));
    if (m_ProgressFill) m_ProgressFill->fillAmount = std::min(event.GetSliderProcent(), 1.0f);
}

void EmergencyCallVisuals::SetupSirenaBuffWatchAdd() {
    SirenaManager& rush = *m_SirenaManager;
    const bool bought = rush.IsBought();
    // A purchase outranks the ad's buff: once bought, the timer row and both buttons are hidden
    // and only the marker shows. While the ad's buff runs, the ad button goes but the offer stays.
    const bool running = !bought && !rush.IsWatchAddBuffEnded();
    m_WatchAdButton->SetActive(!bought && !running);
    m_OfferButton->SetActive(!bought);
    m_BuffTimerRow->SetActive(running);
    m_BoughtMarker->SetActive(bought);
    if (running) m_BuffTimer->InitTimer(rush.GetTimeLeft());
}

void EmergencyCallVisuals::ButtonStartEvent() {
    m_EmergencyCallEventManager->StartEvent();
    // StartEvent does not raise m_UpdateEventPanel, so the redraw is made here.
    SetupVisuals();
}

// No redraw is needed, as GiveCash raises m_UpdateEventPanel itself. A negative index turns into a
// huge unsigned one and finds no button, and GiveCash then ignores it.
void EmergencyCallVisuals::ButtonClaimReward(int i) {
    const auto at = static_cast<std::size_t>(i);
    const MilestoneButton* button = at < m_MilestoneButtonsList.size() ? m_MilestoneButtonsList[at].get() : nullptr;
    m_EmergencyCallEventManager->GiveCash(i, button ? &button->transform() : nullptr);
}

void EmergencyCallVisuals::ButtonClaimRewards() {
    // The close stamps the cool-down's start, which needs the clock.
    if (!ServerTime::IsFresh()) return;
    EmergencyCallEventManager& event = *m_EmergencyCallEventManager;
    {
        // The cash and the closed event are flushed together, or a kill between them pays it all twice.
        const KeyValueStore::Transaction together(Store());
        // The sum has to be taken before EndEvent, which clears the healed count and the paid
        // marks it is worked out from.
        event.GiveMoneyReward(event.GetAllMilestoneCashCount(), m_ClaimAllButton.get());
        event.EndEvent();
    }
    // EndEvent has normally closed the panel through its callback by now, in which case this call
    // returns at once.
    m_EmergencyCallPanel->DiActivatePanel();
}

void EmergencyCallVisuals::ButtonActivateWatchAddRushHourBuff() {
    // Only a prepared event starts with the ad: a closed one keeps its cool-down.
    if (m_EmergencyCallEventManager->GetEventState() == EventState::DEFAULT) ButtonStartEvent();
    // The callback redraws only the rush-hour part, since the ad's buff changes nothing else on
    // the panel.
    m_SirenaManager->WatchAdToGetBuff([this] { SetupSirenaBuffWatchAdd(); });
}

void EmergencyCallVisuals::ButtonRushHourOfferOpen() {
    m_SirenaManager->ActivateRushHourOffer();
}

}  // namespace velmora
