/*
 * Sends the camera to the next thing to unlock and back when the help button is pressed, and pops
 * the button in when the GameManager raises its event. A press starts the trip as a routine, whose
 * handle shows whether one is still under way.
 */
#include "presentation/guidance/HelpButton.h"

#include "core/GameManager.h"
#include "core/progression/IUnlock.h"
#include "core/progression/ProgressionLevels.h"
#include "engine/Gameplay.h"
#include "engine/ui/FloatingJoystick.h"
#include "production/player/CameraHolder.h"

namespace velmora {
namespace {

constexpr float kLingerSeconds = 0.4f;
constexpr float kRevealSeconds = 0.4f;

}  // namespace

void HelpButton::ActivateHelpButton() {
    // The camera can make only one trip at a time, whoever sent it.
    auto* camera = FindObject<CameraHolder>();
    // A press is dropped, not queued, during this button's own trip and while the camera is not
    // following.
    if (flight_.running() || !camera || !camera->following()) return;
    const ProgressionObject& next = GameManager::Instance()->ReturnHelperButtonLastProgression();
    // Without a next step, or with one already unlocked, there is nothing to show.
    if (!next.m_IUnlock || next.m_IUnlock->IsUnlcokedArea()) return;
    // The routine is started on the GameManager, not on this button.
    flight_ = GameManager::Instance()->StartRoutine(Fly(camera, next.m_UnlockTransform));
}

Routine HelpButton::Fly(Ref<CameraHolder> camera, Ref<Transform> target) {
    const Ref<ui::FloatingJoystick> joystick = FindObject<ui::FloatingJoystick>();
    // The joystick still works on the way out; it goes off on arrival and comes back once the
    // camera has returned.
    co_await camera->CameraMoveAnimationToPosition(*target);
    if (joystick) joystick->SetEnabled(false);
    co_await RealSeconds(kLingerSeconds);
    co_await camera->CameraBackToPlayer();
    if (joystick) joystick->SetEnabled(true);
}

void HelpButtonHolder::OnSceneReady() {
    if (auto* game = FindObject<GameManager>()) Listen(game->m_ShowHelpButton, &HelpButtonHolder::ShowHelpButton);
}

void HelpButtonHolder::ShowHelpButton() {
    // A repeated event must not replay the pop on a button that is already on.
    if (!m_HelpButton->activeSelf()) PopIn(*m_HelpButton, {.seconds = kRevealSeconds});
}

}  // namespace velmora
