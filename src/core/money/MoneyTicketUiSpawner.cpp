/*
 * Flies ticket icons to the HUD counter and credits their value when they arrive. SpawnTickerUi
 * takes an icon from the pool and starts three tweens on it; the end of the move calls Land, which
 * updates the wallet, returns the icon and punches the counter's parent. The value is therefore
 * not in the wallet while the icon is in flight.
 */
#include "core/money/MoneyTicketUiSpawner.h"

#include "core/GameManager.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"

namespace velmora {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kScatter = 2;
constexpr float kPunchScale = 1.05f;
constexpr float kPunchSeconds = 0.1f;

}  // namespace

void MoneyUIPooler::OnCreate() {
    idle_.reserve(DEFAULT_CAPACITY);
}

GameObject& MoneyUIPooler::Spawn() {
    // Icons destroyed while idle leave null references, which must go before the last one is used.
    std::erase(idle_, nullptr);
    GameObject* icon = nullptr;
    if (idle_.empty()) {
        icon = &Instantiate("Ticket", m_TicketIcon, &transform());
    } else {
        icon = idle_.back();
        idle_.pop_back();
    }
    icon->SetActive(true);
    return *icon;
}

void MoneyUIPooler::Release(GameObject& icon) {
    icon.SetActive(false);
    // With 300 idle icons and a limit of 300, the next one is destroyed instead of kept.
    if (std::ssize(idle_) >= maxPoolSize) return Destroy(icon);
    idle_.emplace_back(icon);
}

Tween MoneyTicketUiSpawner::SpawnTickerUi(const Transform* from, int value, bool randomPosition, float delay,
                                          bool displayOnly) {
    Vec3 position = from ? from->position() : kZero;
    // The scatter is added in world space before projection, so its spread on screen depends on
    // the camera.
    if (randomPosition) {
        position += Vec3{scatter_.Range(-kScatter, kScatter), scatter_.Range(-kScatter, kScatter),
                         scatter_.Range(-kScatter, kScatter)};
    }
    const Camera* camera = Camera::Main();
    const Vec3 start = camera ? camera->WorldToScreen(position) : transform().position();

    GameObject& icon = m_MoneyUIPooler->Spawn();
    icon.SetPosition({start.x, start.y, 0});
    icon.SetRotation(Euler({0, 0, static_cast<float>(scatter_.Range(0, 360))}));

    const Transform& counter = *m_MovePosition;
    tween::Scale(icon, counter.localScale(), kFlightSeconds).SetEase(Ease::InOutSine).SetDelay(delay);
    tween::Move(icon, counter.position(), kFlightSeconds)
        .SetEase(Ease::InCubic)
        .SetDelay(delay)
        .OnComplete([self = Ref<MoneyTicketUiSpawner>(this), landing = Ref<GameObject>(icon), value, displayOnly] {
            // Either object may be destroyed during the delay or the flight, and the landing is
            // then skipped.
            if (self && landing) self->Land(*landing, value, displayOnly);
        });
    return tween::Rotate(icon, counter.rotation(), kFlightSeconds).SetEase(Ease::InOutSine).SetDelay(delay);
}

void MoneyTicketUiSpawner::Land(GameObject& icon, int value, bool displayOnly) {
    SaveProgression& wallet = *GameManager::Instance()->m_SaveProgression;
    if (displayOnly) {
        wallet.AddTicketText(value);
    } else {
        wallet.AddTicket(value);
    }
    // Scale and turn run as long as the move and may still be active, so they are stopped before
    // the icon can be reused.
    tween::Kill(icon);
    m_MoneyUIPooler->Release(icon);

    if (Transform* punched = m_MovePosition->parent()) {
        // Tickets can land faster than a punch lasts, so the earlier punch is ended before a new
        // one starts from the parent's scale.
        tween::Kill(*punched, true);
        tween::Scale(*punched, kPunchScale, kPunchSeconds).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
    }
}

}  // namespace velmora
