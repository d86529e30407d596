/*
 * Emits one particle per payment and queues its amount, then steers the particles to the target
 * each frame. When fewer particles than amounts are left, the difference is paid out through the
 * event. One target serves the whole dropper, so a new spawn also redirects coins in flight.
 */
#include "presentation/currency/CurrencyDropper.h"

#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "presentation/audio/Sounds.h"

namespace velmora {
namespace {

constexpr float MIN_DISTANCE = 0.35f;

}  // namespace

bool CurrencyDropper::Spawn3DCurrency(const Vec3& target, int currencyAmount) {
    currencyParticleEmitter->maxParticles = maxParticles;
    if (!currencyParticleEmitter->Emit()) return false;
    // Queued only after a successful emission, since the payout compares the two counts.
    currencyAmounts.push_back(currencyAmount);
    currentTarget = target;
    return true;
}

void CurrencyDropper::OnLateUpdate() {
    if (currencyAmounts.empty()) return;
    const Vec3 aim = currentTarget + kUp * offsetY;
    for (Particle& coin : currencyParticleEmitter->particles()) {
        if (!coin.alive()) continue;
        const float distance = Distance(coin.position, aim);
        // Renewing the lifetime keeps a coin alive until it is near, and zero lets it expire.
        coin.remainingLifetime = distance < MIN_DISTANCE ? 0 : 1;
        // A coin above the aim still flies freely; once down, it is held at that height and pulled
        // in.
        if (coin.position.y > aim.y) continue;

        coin.velocity = kZero;
        coin.position.y = aim.y;
        coin.position = MoveTowards(coin.position, aim, pullSpeed * Time::delta());
        // At half of scaleDownDistance a coin has half its size.
        coin.size = currencyParticleEmitter->startSize.max * Clamp01(distance / scaleDownDistance);
    }

    // Counting the coins that are left also settles any that the emitter dropped on the way.
    while (std::ssize(currencyAmounts) > currencyParticleEmitter->particleCount()) Arrive();
}

void CurrencyDropper::Arrive() {
    // Amounts leave in the order they were queued, whichever coin arrived, so the total stays
    // right.
    const int amount = currencyAmounts.front();
    currencyAmounts.pop_front();
    OnCurrencyReachedTarget.Raise(currencyType, amount);
    The::Sounds().moneySpend.Play3D(transform().position());
}

}  // namespace velmora
