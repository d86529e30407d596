#pragma once

#include "core/progression/SavedStep.h"

namespace velmora {

class ActivateLockUP;
class Animator;
class ParticleSystem;
class RugPlane;

/// A locked room, opened by carrying the key to its door. The door's animation finishes the opening.
class UnlockRoom : public SavedStep {
public:
    /// The padlock or door block that disappears.
    Ref<GameObject> m_Unlock_Lock;
    EventList m_ActivationEvent, m_DisableEvent, m_DisableObjectComponents;
    Ref<ParticleSystem> m_UnlockParticals;
    /// Shown while the room is offered.
    Ref<GameObject> m_TutorialArrow;
    /// Tells at which level the room opens.
    Ref<ActivateLockUP> m_ActivateLockUp;
    Ref<Animator> m_Animator;
    /// Lit while the key is used.
    Ref<RugPlane> m_RugPlane;
    /// Where the key flies to.
    Ref<Transform> m_Key;
    /// Keep the step visible before it is offered.
    bool m_IsAreaUnlock = false;

    bool IsPurchareObjectActive() const override { return m_PurchareObjectActivated; }
    void ActivatePurchare(int cost, bool onStart) override;
    void UnlockObject() override;
    void DebugUnlockObject() override;
    void DiActivatePurchare();

    const Ref<Transform>& ReturnKey() const { return m_Key; }
    /// The key has reached the door: lights the pad for a moment.
    void ActivateRugPlane();
    void DiActivateRugPlane();
    /// Starts the door's animation; its event calls ActivateAnimation().
    void UnlockArea();
    void ActivateAnimation();

private:
    static constexpr float kRugLitSeconds = 0.2f;

    void OnFirstFrame() override;
    void Open();
    void HideLockPopUp();

    bool m_PurchareObjectActivated = false;
    bool applied_ = false;
};

}  // namespace velmora
