/*
 * Sends a burst of turning, pooled stars to the star counter. GiveStars answers the reward event
 * with staggered launches, and Launch takes a star, scatters its start and tweens position, scale
 * and rotation together. Land resets the star, returns it and only then raises the event and
 * punches the counter, so the pool already has it back when listeners run.
 */
#include "presentation/currency/StartUiSpawner.h"

#include "core/progression/StepRewards.h"
#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"

namespace velmora {
namespace {

constexpr float kStarInterval = 0.02f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kLaunchScale = 0.5f;
constexpr float kPunchScale = 1.05f;
constexpr float kPunchSeconds = 0.1f;

}  // namespace

void StartUIPooler::OnCreate() {
    for (int i = 0; i < StepRewards::kStars; ++i) ReturnToPool(CreateStar());
}

GameObject& StartUIPooler::SpawnStarUI() {
    // An empty pool makes a new star, which joins the list when it lands; bursts that overlap
    // therefore enlarge the pool instead of waiting.
    if (m_UiStarList.empty()) return CreateStar();
    GameObject& star = *m_UiStarList.front();
    m_UiStarList.pop_front();
    return star;
}

void StartUIPooler::ReturnToPool(GameObject& star) {
    m_UiStarList.emplace_back(star);
}

GameObject& StartUIPooler::CreateStar() {
    GameObject& star = Instantiate("Star", m_UIStar, &transform());
    star.SetActive(false);
    return star;
}

void StartUiSpawner::OnEnable() {
    Listen(StepRewards::m_GiveStars, &StartUiSpawner::GiveStars);
}

void StartUiSpawner::GiveStars(const Transform& from) {
    for (int i = 0; i < StepRewards::kStars; ++i) Launch(from.position(), static_cast<float>(i) * kStarInterval);
}

void StartUiSpawner::Launch(const Vec3& position, float delay) {
    const Vec3 offset{scatter_.Range(-1.0f, 1.0f), scatter_.Range(-1.0f, 1.0f), scatter_.Range(-1.0f, 1.0f)};
    const Camera* camera = Camera::Main();
    // Without a camera the star starts at this component's own position, unscattered.
    const Vec3 start = camera ? camera->WorldToScreen(position + offset) : transform().position();

    GameObject& star = m_StarUiPooler->SpawnStarUI();
    star.SetActive(true);
    star.SetPosition({start.x, start.y, 0});
    // A random turn about the screen's depth axis, which the tween below brings to the counter's
    // rotation by the time it lands.
    star.SetRotation(Euler({0, 0, scatter_.Range(0, 360)}));
    star.SetLocalScale(kLaunchScale);

    const Transform& counter = *m_MovePosition;
    tween::Sequence(star)
        .AppendInterval(delay)
        .Append(tween::Move(star, counter.position(), kFlightSeconds).SetEase(Ease::InCubic))
        .Join(tween::Scale(star, counter.localScale(), kFlightSeconds).SetEase(Ease::InCubic))
        .Join(tween::Rotate(star, counter.rotation(), kFlightSeconds).SetEase(Ease::InOutSine))
        .OnComplete([this, &star] { Land(star); });
}

void StartUiSpawner::Land(GameObject& star) {
    star.SetLocalScale(1);
    star.SetActive(false);
    m_StarUiPooler->ReturnToPool(star);
    IncreaseStars.Raise();

    Transform& counter = *m_MovePosition->parent();
    tween::Kill(counter, true);
    tween::Scale(counter, kPunchScale, kPunchSeconds).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

}  // namespace velmora
