/*
 * Sets up the icons that fly to the HUD's counters, in two ways. Cash, gems and tickets each get a
 * full-screen view with a particle system and a spawner, and those three spawners share one spawn
 * centre. Stars and experience each get a pool holding a picture's prefab, and a spawner that is
 * given that pool and a place to move to.
 */
#include "content/ui/FlyIns.h"

#include "content/ui/Icons.h"
#include "content/ui/Widgets.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/currency/CurrencyUISpawner.h"
#include "presentation/currency/PlayerXpUiSpawner.h"
#include "presentation/currency/StartUiSpawner.h"

namespace velmora::content {
namespace {

constexpr float kIconSize = 40;

/// Icons drawn at their particles' pixel positions, which the spawner steers to the counter.
template <class Spawner>
void AddCurrencyIcons(GameObject& canvas, std::string name, ui::Sprite icon, Transform& counter, Transform& center) {
    auto& view = ui::Add<ui::ParticleView>(canvas, std::move(name), ui::Stretched());
    view.sprite = std::move(icon);
    auto& icons = view.gameObject().AddComponent<ParticleSystem>();
    auto& spawner = view.gameObject().AddComponent<Spawner>();
    // The spawner gets the particle system of its own view and both ends of the flight, so one
    // currency's icons stay apart from another's.
    spawner.cashParticleEmitter = icons;
    spawner.particleDestination = counter;
    spawner.particleSpawnCenter = center;
}

/// A prefab of one flying picture, for the pools of stars and experience.
Prefab FlyingIcon(ui::Sprite (*icon)()) {
    // Captures the function, not a sprite, so `icon()` runs anew for each object the prefab
    // builds.
    return [icon](GameObject& root) {
        ui::Rect::Of(root).SetSize(Vec2{kIconSize});
        root.AddComponent<ui::Image>().sprite = icon();
    };
}

}  // namespace

// The spawners are given the transforms, not the struct, so `targets` may be a temporary, but the
// counters must be built first.
void AddFlyIns(GameObject& canvas, const FlyInTargets& targets) {
    Transform& center = ui::AddRect(canvas, "FlyInCentre");
    AddCurrencyIcons<CashUISpawner>(canvas, "CashIcons", icons::Cash(), targets.cash, center);
    AddCurrencyIcons<GemUISpawner>(canvas, "GemIcons", icons::Gem(), targets.gems, center);
    AddCurrencyIcons<TicketUISpawner>(canvas, "TicketIcons", icons::Ticket(), targets.tickets, center);

    GameObject& stars = ui::AddRect(canvas, "StarIcons", ui::Stretched());
    auto& starPool = stars.AddComponent<StartUIPooler>();
    starPool.m_UIStar = FlyingIcon(icons::Star);
    auto& starSpawner = stars.AddComponent<StartUiSpawner>();
    starSpawner.m_StarUiPooler = starPool;
    starSpawner.m_MovePosition = targets.stars;

    GameObject& experience = ui::AddRect(canvas, "ExperienceIcons", ui::Stretched());
    auto& xpPool = experience.AddComponent<PlayerXpUiPooler>();
    xpPool.m_XpUI = FlyingIcon(icons::Experience);
    auto& xpSpawner = experience.AddComponent<PlayerXpUiSpawner>();
    xpSpawner.m_PlayerXpUiPooler = xpPool;
    xpSpawner.m_MovePosition = targets.experience;
}

}  // namespace velmora::content
