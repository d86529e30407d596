/*
 * Shrinks the button's target on a press and restores it on release, with the pointer's leaving
 * and returning handled in between. The `down` flag links the handlers: only an accepted press
 * sets it, and the others do nothing without it.
 */
#include "presentation/cosmetic/UIButtonScaleAnim.h"

#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace velmora {
namespace {

/// Going down is a little quicker than coming back.
constexpr float kPressTimeShare = 0.75f;

}  // namespace

void UIButtonScaleAnim::OnEnable() {
    auto* button = GetComponent<ui::Button>();
    if (!button) return;
    Listen(button->onPress, &UIButtonScaleAnim::OnPointerDown);
    Listen(button->onRelease, &UIButtonScaleAnim::OnPointerUp);
    Listen(button->onEnter, [this] { OnPointerOver(true); });
    Listen(button->onExit, [this] { OnPointerOver(false); });
}

void UIButtonScaleAnim::OnPointerDown() {
    if (m_DisableUiButtonScaleAnim || !GetComponent<ui::Button>()->interactable) return;
    // Ends other tweens on the button, such as an endless pulse, that would fight over its scale.
    // It must come before ScaleTo, or it could kill the press tween as well.
    tween::Kill(transform());
    // By default this takes 0.075 s down to 0.9, against 0.1 s back to 1.
    ScaleTo(scaleTo, scaleTime * kPressTimeShare);
    down = true;
    RunAnimator(false);
}

void UIButtonScaleAnim::OnPointerUp() {
    if (!down) return;
    ScaleTo(scaleFrom, scaleTime);
    down = false;
    RunAnimator(true);
}

void UIButtonScaleAnim::OnPointerOver(bool over) {
    // Sliding off a held button lets it swell back, and sliding on again presses it in.
    if (down) ScaleTo(over ? scaleTo : scaleFrom, scaleTime);
}

void UIButtonScaleAnim::ScaleTo(float scale, float seconds) {
    // The target may be another object, which killing the button's own tweens does not cover.
    activeTween.Kill();
    activeTween =
        tween::Scale(target ? *target : transform(), scale, seconds).SetEase(ease).SetRealTime(ignoreTimeScale);
}

void UIButtonScaleAnim::RunAnimator(bool run) const {
    auto* animator = GetComponent<Animator>();
    if (animator && restartAnimation) animator->SetEnabled(run);
}

}  // namespace velmora
