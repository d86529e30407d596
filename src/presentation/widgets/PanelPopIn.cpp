/*
 * Restarts a panel's opening from nothing at each call; the fade and the spring start together,
 * and the fade is done halfway through.
 */
#include "presentation/widgets/PanelPopIn.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPopUpSeconds = 0.5f;
constexpr Easing kPopUpEase{Ease::OutElastic, 1, 0.65f};

}  // namespace

void PopInPanel(Transform& card, ui::CanvasGroup& backdrop) {
    // Running tweens must go before the start values are set, or they could overwrite them.
    tween::Kill(card);
    card.SetLocalScale(0);
    tween::Kill(backdrop);
    backdrop.alpha = 0;
    tween::Fade(backdrop, 1, kFadeSeconds);
    tween::Scale(card, 1, kPopUpSeconds).SetEase(kPopUpEase);
}

}  // namespace velmora
