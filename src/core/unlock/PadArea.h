#pragma once

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class CameraHolder;
class Label;
class LabelText;

/// A floor plate that the player buys by standing on it, paying until the coins that have landed cover the price.
/// When bought it shows an object, removes another, hires a worker or raises an object one grade, whichever are set.
class PadArea : public Component, public ISaveable {
public:
    /// Whatever takes over the screen during a hire locks the player's movement through these.
    static inline Event<> m_DisableMovement;
    static inline Event<> m_EnableMovement;

    Ref<GameObject> m_UnlockObject;
    Ref<GameObject> m_DisableObject;
    EventList m_ActivationEvent, m_DisableEvent, m_DisableObjectComponents;
    /// Carries an IWorkerStats.
    Ref<GameObject> m_Worker;
    /// Carries an IUpgrade.
    Ref<GameObject> m_ObjectUpgrade;
    float m_ActivationDelayTime = 0;
    /// When hiring: fly the camera to the worker and back.
    bool m_UseCameraMovement = true;
    LabelEnum m_LabenEnum{};
    /// What the price label shows it sells; labels of a kind are shared, so the pad brings its own picture.
    ui::Sprite m_LabelIcon;
    /// Keep the pad visible before it is offered.
    bool m_IsAreaUnlock = false;
    Ref<CameraHolder> m_CameraHolder;

    bool IsUnlocked() const { return m_IsUnlocked; }
    bool IsPurchareActivated() const { return m_PurchareObjectActivated; }
    bool IsPaidEnoughMoney() const { return m_PaidMoney >= m_PurchareCost; }
    bool IsPaidMoney() const { return m_PaidMoney != 0; }
    int ReturnPurchareCost() const { return static_cast<int>(m_PurchareCost); }
    int ReturnUnlcokAreaCost() const { return ReturnPurchareCost() - static_cast<int>(m_PaidMoney); }
    float paid() const { return m_PaidMoney; }
    /// The price label it holds while it is offered.
    const Label* label() const { return m_Label; }
    float landed() const { return m_TextPaidMoney; }

    /// Taken from the wallet; its coin is still flying.
    void PaidMoney(float amount) { m_PaidMoney += amount; }
    /// A coin has landed: the label shows what is left.
    void UnlockText(float amount);
    /// Completes the purchase once the landed coins cover the price.
    void UnlockArea();
    void DiActivatePurchare();
    void DebugLabel();

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

protected:
    static constexpr float kLabelLift = 0.02f;
    static constexpr float kLabelGrowFrom = 0.1f;
    static constexpr float kLabelGrowSeconds = 0.4f;
    static constexpr float kPopScale = 0.4f;
    static constexpr float kPopLift = 1.35f;
    static constexpr float kCameraPause = 0.4f;

    /// Shows the pad with its price after `delay` real seconds, unless it is on offer or bought by then.
    void Offer(float cost, float delay);
    /// The bought state without ceremony, for a restore or a debug jump. Only the first call does anything.
    void ApplySilently();
    void FindLabel(int cost);

    float m_PurchareCost = 0;
    float m_PaidMoney = 0;
    float m_TextPaidMoney = 0;
    bool m_IsUnlocked = false;
    bool m_PurchareObjectActivated = false;

private:
    /// The stars and experience that a progression step gives.
    virtual void Reward() {}
    /// Tells the progression that the purchase is over.
    virtual void Announce() {}
    /// Whether applying a raised object also runs the activation event.
    virtual bool ActivatesUpgradeOnApply() const { return true; }

    void OnCreate() override;
    void OnFirstFrame() override;

    void PopUnlockObject();
    void Hire();
    void RaiseGrade();
    /// Announces the purchase; several paths reach it, only the first counts.
    void Finish();
    void HidePad();
    void HideLabel();
    void ReleaseLabel();
    void ShowRemaining(float remaining);

    Ref<Label> m_Label;
    Ref<LabelText> m_LabelText;
    bool applied_ = false;
    bool finished_ = false;
};

}  // namespace velmora
