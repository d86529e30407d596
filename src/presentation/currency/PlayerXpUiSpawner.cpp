/*
 * Sends a burst of pooled icons from a bought object to the level bar. A reward event reaches
 * GiveXp, which launches the icons at staggered delays; each is taken from the pool, tweened
 * across the HUD and handed back in Land, which also raises the event for the bar. An icon belongs
 * to its flight between SpawnUI and ReturnToPool, so it must be returned exactly once.
 */
#include "presentation/currency/PlayerXpUiSpawner.h"

#include "core/TessarkConfig.h"
#include "core/progression/StepRewards.h"
#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"

namespace velmora {
namespace {

constexpr float kIconInterval = 0.02f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kPunchScale = 1.05f;
constexpr float kPunchSeconds = 0.1f;

bool LevelDisplayOn() {
    return Tunables().ActivateUpgradePanel != 0;
}

}  // namespace

void PlayerXpUiPooler::OnCreate() {
    for (int i = 0; i < StepRewards::kExperience; ++i) ReturnToPool(CreateIcon());
}

GameObject& PlayerXpUiPooler::SpawnUI() {
    if (m_UiXpList.empty()) return CreateIcon();
    GameObject& icon = *m_UiXpList.front();
    m_UiXpList.pop_front();
    return icon;
}

void PlayerXpUiPooler::ReturnToPool(GameObject& icon) {
    m_UiXpList.emplace_back(icon);
}

GameObject& PlayerXpUiPooler::CreateIcon() {
    GameObject& icon = Instantiate("Xp", m_XpUI, &transform());
    icon.SetActive(false);
    return icon;
}

void PlayerXpUiSpawner::OnEnable() {
    if (LevelDisplayOn()) Listen(StepRewards::m_GiveXp, &PlayerXpUiSpawner::GiveXp);
}

void PlayerXpUiSpawner::OnFirstFrame() {
    m_MainCamera = Camera::Main();
}

void PlayerXpUiSpawner::GiveXp(const Transform& from) {
    // Checked again although OnEnable subscribes only when the display is on, because GiveXp is
    // public and can be called directly.
    if (!LevelDisplayOn()) return;
    for (int i = 0; i < StepRewards::kExperience; ++i) Launch(from.position(), static_cast<float>(i) * kIconInterval);
}

void PlayerXpUiSpawner::Launch(const Vec3& position, float delay) {
    const Vec3 offset{scatter_.Range(-1.0f, 1.0f), scatter_.Range(-1.0f, 1.0f), scatter_.Range(-1.0f, 1.0f)};
    const Vec3 start = m_MainCamera ? m_MainCamera->WorldToScreen(position + offset) : transform().position();

    GameObject& icon = m_PlayerXpUiPooler->SpawnUI();
    icon.SetPosition({start.x, start.y, 0});
    icon.SetLocalScale(1);
    icon.SetActive(true);

    const Transform& target = *m_MovePosition;
    // The target is read at launch, so moving it later does not redirect the icon. The fifth icon
    // waits 4 * 0.02 = 0.08 s and lands after 0.88 s.
    tween::Sequence(icon)
        .AppendInterval(delay)
        .Append(tween::Move(icon, target.position(), kFlightSeconds).SetEase(Ease::InCubic))
        .Join(tween::Scale(icon, target.localScale(), kFlightSeconds).SetEase(Ease::InCubic))
        .OnComplete([this, &icon] { Land(icon); });
}

void PlayerXpUiSpawner::Land(GameObject& icon) {
    icon.SetLocalScale(1);
    icon.SetActive(false);
    tween::Kill(icon);
    m_PlayerXpUiPooler->ReturnToPool(icon);
    IncreaseUIXpPlayer.Raise();

    if (GameObject* bar = m_MovePosition->parent()) {
        // Landings follow 0.02 s apart while a punch takes 0.2 s out and back, so the running one
        // is ended first or the two would fight over the scale.
        tween::Kill(*bar, true);
        tween::Scale(*bar, kPunchScale, kPunchSeconds).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
    }
}

}  // namespace velmora
