/*
 * Carries a pad through offer, payment and purchase. Offer shows the pad and its price label after
 * a delay; payments then count twice, once when taken from the wallet and again when the coin
 * lands, and UnlockArea completes the purchase on the landed sum. A live purchase gives rewards,
 * saves and announces its end through Finish, in some cases only after an animation or camera
 * flight. A restored one goes through ApplySilently, which does none of these.
 */
#include "core/unlock/PadArea.h"

#include <algorithm>

#include "core/upgrades/IUpgrade.h"
#include "core/upgrades/IWorkerStats.h"
#include "engine/Gameplay.h"
#include "presentation/audio/Sounds.h"
#include "presentation/labels/Label.h"
#include "presentation/labels/LabelIcon.h"
#include "presentation/labels/LabelManager.h"
#include "presentation/labels/LabelText.h"
#include "production/player/CameraHolder.h"

namespace velmora {

void PadArea::OnCreate() {
    if (!m_CameraHolder) m_CameraHolder = FindObject<CameraHolder>();
}

void PadArea::OnFirstFrame() {
    // A pad offered before its first frame must stay visible.
    if (m_PurchareObjectActivated) return;
    if (!m_IsAreaUnlock) HidePad();
    HideLabel();
}

void PadArea::Offer(float cost, float delay) {
    m_PurchareCost = cost;
    After(delay, [this] {
        // Checked when the delay ends, not when it starts, because the pad may have been bought or
        // offered in the meantime.
        if (m_PurchareObjectActivated || m_IsUnlocked) return;
        FindLabel(ReturnPurchareCost());
        if (m_Label) {
            // Replaces the full price that FindLabel has just set: a price of 100 with 30 already
            // paid shows 70.
            ShowRemaining(m_PurchareCost - m_PaidMoney);
            m_Label->LabelActivation(transform());
            Transform& label = m_Label->transform();
            label.SetPosition(transform().position() + Vec3(0, kLabelLift, 0));
            label.SetLocalScale(kLabelGrowFrom);
            tween::Scale(label, 1, kLabelGrowSeconds).SetEase(Ease::OutBack);
        }
        gameObject().SetActive(true);
        m_PurchareObjectActivated = true;
    });
}

void PadArea::FindLabel(int cost) {
    if (!m_Label) {
        m_Label = LabelManager::Instance()->ReturnLabel(m_LabenEnum);
        m_LabelText = m_Label ? m_Label->gameObject().GetComponentInChildren<LabelText>() : nullptr;
        if (auto* picture = m_Label ? m_Label->gameObject().GetComponentInChildren<LabelIcon>() : nullptr) {
            picture->Show(m_LabelIcon);
        }
    }
    if (m_LabelText) m_LabelText->SetText(static_cast<float>(cost));
}

void PadArea::ShowRemaining(float remaining) {
    // The last coin may overshoot the price; the label then shows 0, not a negative sum.
    if (m_LabelText) m_LabelText->SetText(std::max(0.0f, remaining));
}

void PadArea::UnlockText(float amount) {
    m_TextPaidMoney += amount;
    ShowRemaining(m_PurchareCost - m_TextPaidMoney);
    if (m_LabelText) m_LabelText->AnimateTextObject();
}

void PadArea::DebugLabel() {
    FindLabel(0);
}

void PadArea::DiActivatePurchare() {
    HidePad();
    HideLabel();
    // Clearing the flag lets the pad be offered again; it keeps its label for that.
    m_PurchareObjectActivated = false;
}

void PadArea::HidePad() {
    gameObject().SetActive(false);
}

void PadArea::HideLabel() {
    if (m_Label) m_Label->gameObject().SetActive(false);
}

void PadArea::ReleaseLabel() {
    if (m_Label) m_Label->NotUsing();
    m_Label = nullptr;
    m_LabelText = nullptr;
}

void PadArea::UnlockArea() {
    // Landed coins decide: with a price of 50, all 50 paid but only 45 landed, the purchase waits.
    if (m_IsUnlocked || m_TextPaidMoney < m_PurchareCost) return;
    // Set before any event runs, so that an ApplySilently reached from here on does nothing.
    applied_ = true;
    Reward();

    if (m_DisableObject) {
        m_IsUnlocked = true;
        m_DisableEvent.Raise();
        m_ActivationEvent.Raise();
        HidePad();
        m_DisableObject->SetActive(false);
        // There is no return here: a pad that also has an object to show, a worker or an upgrade
        // goes on below, and its later Finish has no effect.
        Finish();
    }
    if (m_UnlockObject) return PopUnlockObject();

    ReleaseLabel();
    m_DisableObjectComponents.Raise();
    m_IsUnlocked = true;
    Save();
    HidePad();

    if (m_Worker) return Hire();
    RaiseGrade();
    // Also a pad that sells nothing but the step itself: the floor must move on.
    Finish();
}

void PadArea::PopUnlockObject() {
    m_IsUnlocked = true;
    m_DisableEvent.Raise();
    Transform& shown = *m_UnlockObject;
    shown.SetParent(nullptr);
    // Saved before the animation, so leaving the game while it plays does not lose the purchase.
    Save();
    m_DisableObjectComponents.Raise();
    The::Sounds().unlockItem.Play3D(transform().position());
    ReleaseLabel();
    // The pad announces its end only when the object has popped in, so the next step does not
    // start over the animation.
    PopIn(shown, {.from = kPopScale, .lift = kPopLift}).OnComplete([this] {
        m_ActivationEvent.Raise();
        HidePad();
        Finish();
    });
}

void PadArea::Hire() {
    auto* worker = m_Worker->GetComponent<IWorkerStats>();
    // Without a flight the purchase finishes at once. With one, the worker is upgraded when the
    // camera arrives, and Finish waits until it is back.
    if (!m_UseCameraMovement || !m_CameraHolder) {
        Finish();
        if (worker) worker->Upgrade();
        m_ActivationEvent.Raise();
        return;
    }
    // Each way out of the callbacks below has to raise m_EnableMovement, or the player stays
    // locked.
    m_DisableMovement.Raise();
    m_CameraHolder->CameraMoveAnimationToPosition(*m_Worker).OnComplete([this, worker] {
        m_ActivationEvent.Raise();
        if (worker) worker->Upgrade();
        tween::DelayedCall(*this, kCameraPause, [this] {
            Ref<CameraHolder> camera = m_CameraHolder;
            // If the camera is gone after the pause, movement is still released and the purchase
            // still finishes.
            if (!camera) return m_EnableMovement.Raise(), Finish();
            camera->CameraBackToPlayer().OnComplete([this] {
                m_EnableMovement.Raise();
                Finish();
            });
        }).SetRealTime();
    });
}

void PadArea::RaiseGrade() {
    if (!m_ObjectUpgrade) return;
    if (auto* upgrade = m_ObjectUpgrade->GetComponent<IUpgrade>()) upgrade->IncressIndexUpgrade();
}

void PadArea::Finish() {
    if (finished_) return;
    finished_ = true;
    Announce();
}

void PadArea::ApplySilently() {
    // Shared with UnlockArea, so a pad bought live is not applied again by a later load.
    if (std::exchange(applied_, true)) return;
    m_IsUnlocked = true;
    m_DisableEvent.Raise();
    HidePad();
    if (m_UnlockObject) {
        m_UnlockObject->SetActive(true);
        m_ActivationEvent.Raise();
        m_UnlockObject->SetParent(nullptr);
        m_UnlockObject->SetLocalScale(1);
        m_DisableObjectComponents.Raise();
    }
    if (m_ObjectUpgrade) {
        // The gem pad answers false here; the cash pad keeps the default and runs the event.
        if (ActivatesUpgradeOnApply()) m_ActivationEvent.Raise();
        if (auto* upgrade = m_ObjectUpgrade->GetComponent<IUpgrade>()) upgrade->ActivateOnStart();
    }
    if (m_DisableObject) {
        m_DisableEvent.Raise();
        m_ActivationEvent.Raise();
        m_DisableObject->SetActive(false);
    }
    if (m_Worker) {
        if (auto* worker = m_Worker->GetComponent<IWorkerStats>()) worker->ActivateInGameStart();
        m_ActivationEvent.Raise();
    }
    HideLabel();
}

SaveState PadArea::CaptureState() const {
    return {{"IsPurchare", m_IsUnlocked}, {"MoneyPaid", m_PaidMoney}};
}

void PadArea::RestoreState(const SaveState& state) {
    // Read before anything changes: if this throws, the pad keeps its present state.
    const bool bought = state.GetBool("IsPurchare");
    // A part payment that cannot be read costs only itself, never the purchase.
    float paid = 0;
    try {
        paid = std::max(0.0f, state.GetFloat("MoneyPaid"));
    } catch (const std::runtime_error& error) {
        Log::Error("The part paid at '{}' was lost: {}", gameObject().path(), error.what());
    }
    // Only the paid sum is saved, so coins in flight at the save count as landed: 50 paid with 45
    // landed comes back as 50 for both.
    m_PaidMoney = m_TextPaidMoney = paid;
    if (bought) ApplySilently();
}

}  // namespace velmora
