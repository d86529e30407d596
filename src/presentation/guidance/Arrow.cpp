/*
 * Pops the arrow in, then bobs it for as long as it shows; hiding pops it out again.
 */
#include "presentation/guidance/Arrow.h"

#include "engine/Gameplay.h"

namespace velmora {
namespace {

constexpr float kBobDepth = 0.3f;
constexpr float kBobSeconds = 0.5f;

}  // namespace

void Arrow::OnCreate() {
    PopIn(transform()).OnComplete([this] {
        // Waits for the pop-in to end; the arrow then sinks 0.3 below its resting place in half a
        // second and rises back in another.
        tween::LocalMove(transform(), transform().localPosition() - kUp * kBobDepth, kBobSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
}

void Arrow::DisableArrow() {
    PopOut(transform());
}

void Arrow::Hide(GameObject& arrow) {
    auto* bouncing = arrow.GetComponent<Arrow>();
    // An arrow that is inactive, itself or through a parent, skips the shrinking.
    if (bouncing && arrow.activeInHierarchy()) {
        bouncing->DisableArrow();
    } else {
        arrow.SetActive(false);
    }
}

}  // namespace velmora
