/*
 * Shows, hides and animates the HUD's event button through two callbacks that OnCreate hands to
 * the event manager. One sets visibility and the text, the other picks a look, and a flag for each
 * look keeps a repeated call from restarting its tweens. The shake is an endless sequence with its
 * own id, so it can be stopped apart from the claim mark's pulse.
 */
#include "liveops/event/EmergencyEventButtonHolder.h"

#include "engine/Gameplay.h"
#include "engine/ui/Text.h"
#include "liveops/event/EmergencyCallEventManager.h"
#include "presentation/widgets/UITextTimer.h"

namespace velmora {
namespace {

constexpr float kSettleSeconds = 1;
constexpr float kShakeDelay = 3;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;

Quat AboutZ(float degrees) {
    return Euler({0, 0, degrees});
}

}  // namespace

void EmergencyEventButtonHolder::OnCreate() {
    m_EmergencyCallEventManager->m_EventButtonActivate.Set(
        *this, [this](bool show, bool withTimer) { ActivateDiActivateButton(show, withTimer); });
    m_EmergencyCallEventManager->m_EventButtonState.Set(
        *this, [this](EmergencyButtonState look) { EmergencyButtonStates(look); });
}

void EmergencyEventButtonHolder::ActivateDiActivateButton(bool show, bool withTimer) {
    m_Button->SetActive(show);
    if (withTimer) {
        m_UITextTimer->InitTimer(m_EmergencyCallEventManager->GetEventDurationLeftTime());
    } else {
        // The countdown stops here because the text now gives the event's whole length: 900
        // seconds read "15min".
        m_UITextTimer->StopUpdating();
        m_Text->SetText(fmt::format("{}min", m_EmergencyCallEventManager->GetEventDuration() / 60));
    }
}

void EmergencyEventButtonHolder::EmergencyButtonStates(EmergencyButtonState look) {
    Transform& button = *m_Button;
    switch (look) {
        case EmergencyButtonState::DEFAULT:
            // The flag starts false, so the first DEFAULT does settle the button; later ones
            // return until START or COLLECTMONEY clears it.
            if (m_Default) return;
            m_Default = true;
            m_StartAnimation = m_CollectAnimation = false;
            m_ClaimReward->SetActive(false);
            // The endless tweens end first, or the shake would go on turning the button while it
            // settles back to 0 degrees.
            tween::KillId(kShakeId);
            tween::Kill(button);
            tween::Kill(*m_ClaimReward);
            tween::LocalRotate(button, AboutZ(0), kSettleSeconds).SetEase(Ease::InOutSine);
            break;
        case EmergencyButtonState::START:
            if (m_StartAnimation) return;
            m_StartAnimation = true;
            m_Default = false;
            StartAnimation();
            break;
        case EmergencyButtonState::COLLECTMONEY:
            if (m_CollectAnimation) return;
            m_CollectAnimation = true;
            m_Default = false;
            CollectMoneyAnimation();
            break;
    }
}

void EmergencyEventButtonHolder::StartAnimation() {
    m_ClaimReward->SetActive(false);
    tween::Kill(*m_Button);
    Shake();
}

void EmergencyEventButtonHolder::CollectMoneyAnimation() {
    tween::KillId(kShakeId);
    Transform& mark = *m_ClaimReward;
    m_ClaimReward->SetActive(true);
    tween::Kill(mark);
    // Back to 1 before the new pulse, so that the yoyo swings between 1 and 1.1 and not from where
    // an earlier pulse stopped.
    mark.SetLocalScale(1);
    tween::Scale(mark, kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    Shake();
}

void EmergencyEventButtonHolder::Shake() {
    Transform& button = *m_Button;
    // Target angle and seconds for each move. The swing shrinks and ends at 0, so the next round
    // starts upright; the moves take 0.51 s, or 3.51 s a round with the pause.
    const std::pair<float, float> steps[] = {{10, 0.05f}, {-10, 0.1f}, {5, 0.12f}, {-5, 0.12f}, {0, 0.12f}};
    // The pause comes first in every round, so that the button rests between shakes.
    Tween shake = tween::Sequence(button).SetId(kShakeId).SetLoops(Tween::kForever).AppendInterval(kShakeDelay);
    for (const auto& [degrees, seconds] : steps) shake.Append(tween::LocalRotate(button, AboutZ(degrees), seconds));
}

}  // namespace velmora
