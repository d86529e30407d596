#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "presentation/currency/ParticleType.h"

namespace velmora {

class ParticleSystem;

/// The stream of coins that the player throws at the pad being paid.
class CurrencyDropper : public Component {
public:
    /// Launches the coins, in world space; once they have fallen, the dropper pulls them in.
    Required<ParticleSystem> currencyParticleEmitter;
    ParticleType currencyType = ParticleType::CASH;
    float pullSpeed = 5;
    int maxParticles = 300;
    float scaleDownDistance = 1;
    float offsetY = 0.065f;

    /// Raised once for each accepted coin, with the amounts in the order they were thrown.
    Event<ParticleType, int> OnCurrencyReachedTarget;

    /// Throws one coin, and sends all coins in flight to `target`. False, and no coin, at the limit.
    bool Spawn3DCurrency(const Vec3& target, int currencyAmount);

private:
    void OnLateUpdate() override;

    void Arrive();

    std::deque<int> currencyAmounts;
    Vec3 currentTarget = kZero;
};

}  // namespace velmora
