/*
 * Keeps an arrow on the screen's edge for each enabled spot that is out of view. Spots announce
 * themselves through two static events, which fill and empty the list here; every late update then
 * turns each spot's viewport position into a place, roll and opacity for its arrow. The arrow is
 * made on first need and kept by the spot itself.
 */
#include "presentation/guidance/SpotArrow.h"

#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"

namespace velmora {
namespace {

// Where on the screen an arrow may be. The bottom leaves room for a banner.
constexpr Vec2 kLowest{0.03f, 0.135f};
constexpr Vec2 kHighest{0.97f, 0.97f};
/// An arrow fades in over the first tenth beyond the edge.
constexpr float kFadeRate = 10;

}  // namespace

// The view is rescaled to run from -1 to 1 on both axes, so a reach above 1 means out of view.
// Dividing by the reach puts the larger axis exactly on the edge. A spot in front at (1.05, 0.5)
// gives centred (1.1, 0), reach 1.1 and edge point (1, 0): the arrow sits at (0.97, 0.5) after
// clamping, rolls -90 degrees to point right, and is fully opaque.
EdgeArrow EdgeArrow::To(Vec3 spot) {
    const Vec2 centred = 2.0f * (spot.z < 0 ? -Vec2(spot) : Vec2(spot)) - 1.0f;
    const float reach = std::max(std::abs(centred.x), std::abs(centred.y));
    // A spot at the exact centre has reach 0; this avoids dividing by it.
    const Vec2 onEdge = reach > 0 ? centred / reach : Vec2{0, 1};
    return {.viewport = glm::clamp((onEdge + 1.0f) / 2.0f, kLowest, kHighest),
            .roll = glm::degrees(std::atan2(onEdge.y, onEdge.x)) - 90,
            .opacity = Clamp01((reach - 1) * kFadeRate)};
}

void SpotArrow::OnEnable() {
    Listen(ArrowUIHelper::m_OnAreaEnabled, &SpotArrow::Add);
    Listen(ArrowUIHelper::m_OnAreaDisabled, &SpotArrow::Remove);
    // Spots enabled before the listening began have already raised their event, so they are
    // gathered here. Add ignores one that is in the list already.
    for (ArrowUIHelper* spot : FindObjects<ArrowUIHelper>()) Add(*spot);
}

void SpotArrow::Add(ArrowUIHelper& spot) {
    if (std::ranges::find(m_ArrowUiList, &spot) == m_ArrowUiList.end()) m_ArrowUiList.emplace_back(spot);
}

void SpotArrow::Remove(ArrowUIHelper& spot) {
    std::erase(m_ArrowUiList, &spot);
    // The arrow is only switched off, so the spot finds it again when it is next enabled.
    if (spot.m_UiArrow) spot.m_UiArrow->gameObject().SetActive(false);
}

void SpotArrow::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (ArrowUIHelper* spot : m_ArrowUiList) {
        if (!spot || !spot->activeAndEnabled()) continue;
        const EdgeArrow edge = EdgeArrow::To(camera->WorldToViewport(spot->transform().position()));
        ui::Image& arrow = ArrowOf(*spot);
        // An arrow at opacity 0, its spot being in view, is switched off altogether.
        arrow.gameObject().SetActive(edge.opacity > 0);
        arrow.transform().SetPosition({edge.viewport * Screen::size(), 0});
        arrow.transform().SetRotation(Euler({0, 0, edge.roll}));
        arrow.color.a = edge.opacity;
    }
}

ui::Image& SpotArrow::ArrowOf(ArrowUIHelper& spot) {
    // The type is read only when the arrow is made; changing it later does not change the arrow.
    if (!spot.m_UiArrow) {
        const bool purchase = spot.m_ArrowUIType == ArrowUIHelper::ArrowUIType::Purchare;
        const Prefab& look = purchase ? m_PurchareArrowPrefeb : m_TutorialArrowPrefeb;
        spot.m_UiArrow = Instantiate("EdgeArrow", look, &transform()).GetComponent<ui::Image>();
    }
    return *spot.m_UiArrow;
}

}  // namespace velmora
