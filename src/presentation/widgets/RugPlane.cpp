/*
 * Moves a floor pad between idle and lit, with lit_ remembering the state so that repeated
 * requests start no new tween. The scale is animated while the tint changes at once.
 */
#include "presentation/widgets/RugPlane.h"

#include "engine/Gameplay.h"
#include "engine/ui/Image.h"

namespace velmora {
namespace {

constexpr float kActiveScale = 1.1f;
constexpr float kSwellSeconds = 0.2f;
constexpr Color kIdleColor{1, 1, 1, 1};

}  // namespace

void RugPlane::ActivateRugPlane() {
    gameObject().SetActive(true);
    if (std::exchange(lit_, true)) return;
    SwellTo(kActiveScale);
    Tint(m_ColorRug);
}

void RugPlane::DiActivateRugPlane() {
    if (!std::exchange(lit_, false)) return;
    SwellTo(1);
    Tint(kIdleColor);
}

void RugPlane::ResetRugPlane() {
    lit_ = false;
    // Stopped before the scale is set, since a running swell would overwrite it.
    swell_.Kill();
    transform().SetLocalScale(1);
    Tint(kIdleColor);
}

void RugPlane::SwellTo(float scale) {
    tween::Kill(transform());
    swell_ = tween::Scale(transform(), scale, kSwellSeconds).SetEase(Ease::InOutSine);
}

void RugPlane::Tint(Color color) {
    for (ui::Image* image : {m_RugSprite.get(), m_ColorRugUi.get()}) {
        // Each image keeps its own alpha; only the colour changes.
        if (image) image->color = color.WithAlpha(image->color.a);
    }
}

}  // namespace velmora
