/*
 * Runs endless scale tweens on the components' own objects. The press-me buttons share one beat
 * per id, so starting it on one button stops it on the last. The breathing components start once
 * at creation, while the illness marker starts afresh at each enabling and stops when disabled.
 */
#include "presentation/cosmetic/Pulses.h"

#include "engine/Gameplay.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora {
namespace {

constexpr int kPressMeId = 1111;

void Rest(Transform& target) {
    tween::Kill(target);
    target.SetLocalScale(1);
}

/// Takes the beat over from whichever button has this id.
void Beat(Transform& button, int id) {
    constexpr float kPauseSeconds = 1.5f;
    constexpr float kSwollen = 1.1f;

    const std::string name = std::to_string(id);
    // The id belongs to the beat and not to the button, which is how a new button silences the
    // former one. Ad indexes share these names with kPressMeId, so an index of 1111 would compete
    // with the main button.
    tween::KillId(name);
    button.SetLocalScale(1);
    // One round lasts 2.25 s: a pause of 1.5 s, then 0.75 s for both swellings.
    tween::Sequence(button)
        .AppendInterval(kPauseSeconds)
        .Append(tween::Scale(button, kSwollen, 0.2f).SetEase(Ease::OutQuart))
        .Append(tween::Scale(button, 1, 0.15f).SetEase(Ease::InQuad))
        .Append(tween::Scale(button, kSwollen, 0.15f).SetEase(Ease::OutQuart))
        .Append(tween::Scale(button, 1, 0.25f).SetEase(Ease::InOutQuad))
        .SetLoops(Tween::kForever)
        .SetId(name);
}

void Breathe(Transform& target, const Vec3& scale, float seconds) {
    tween::Scale(target, scale, seconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

void PressMeAnimation::OnEnable() {
    Rest(transform());
    Beat(transform(), kPressMeId);
}

void PressMeAnimationAD::OnEnable() {
    Rest(transform());
    // The index is read when the delay runs out, but the delay itself is read now and must be set
    // before enabling.
    After(delay, [this] { Beat(transform(), index); });
}

void UIArrowAnimation::OnCreate() {
    Breathe(transform(), Vec3(0.9f), 0.5f);
}

void UIEnviromentCornersImage::OnCreate() {
    // Taken from the object's own scale: {1, 1, 1} shrinks to {0.8, 0.8, 1} and back.
    Breathe(transform(), transform().localScale() - Vec3{0.2f, 0.2f, 0}, 1);
}

void ButtonAnimation::OnCreate() {
    Breathe(transform(), Vec3(1.03f), 0.8f);
}

void DeaseasEffect::OnCreate() {
    // Must be saved before the first enabling, which sets the scale to zero.
    scale = transform().localScale();
}

void DeaseasEffect::OnEnable() {
    constexpr float kFadeDelay = 0.5f;

    transform().SetLocalScale(0);
    tween::Scale(transform(), scale + m_ScaleAdd, 1).SetEase(Ease::OutSine).SetLoops(Tween::kForever);
    if (auto* renderer = GetComponent<MeshRenderer>()) {
        // A former run may have been stopped half faded, so the fade has to begin from full again.
        renderer->material().color.a = 1;
        tween::Fade(renderer->material(), 0, 1).SetDelay(kFadeDelay).SetLoops(Tween::kForever);
    }
}

void DeaseasEffect::OnDisable() {
    tween::Kill(transform());
    // The fade is bound to the material, so killing the transform's tweens does not stop it.
    if (auto* renderer = GetComponent<MeshRenderer>()) tween::Kill(renderer->material());
}

}  // namespace velmora
