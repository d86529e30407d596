#pragma once

#include <deque>
#include <limits>

#include "core/SingletonBase.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "presentation/currency/ParticleType.h"

namespace velmora {

class ParticleSystem;
class SaveProgression;
class SoundEffect;

/// Where a reward's icons start and how many there may be. By default they start around the screen's centre.
struct RewardIcons {
    /// A world object, or else a HUD element; from a HUD element they fly slowly, scattered over `radius`.
    const Transform* from = nullptr;
    const Transform* fromHud = nullptr;
    float radius = 1;
    int limit = std::numeric_limits<int>::max();
    /// Played by each icon as it sets off.
    SoundEffect* sound = nullptr;
};

/// Flies the icons of one currency to its HUD counter. A landing icon with a positive amount credits the wallet;
/// any other only lets the counter catch up with money that is already there.
/// Lengths are in tenths of the HUD's authored height.
template <class T>
class CurrencyUISpawner : public SingletonBase<T> {
public:
    /// Its particles are the icons, at positions in pixels.
    Required<ParticleSystem> cashParticleEmitter;
    Required<Transform> particleDestination;
    Required<Transform> particleSpawnCenter;
    float animationDuration = 2;
    /// An icon's size, in HUD units.
    float particleScale = 36;
    float randomSpawnRadius = 1;
    float particleSpeed = 1.5f;
    /// Within this distance of the counter, icons speed up as they close in.
    float minCurveDistance = 10;
    int maxParticles = 10000;

    /// Credits and saves a reward at once, and sends the icons with which the counter catches up.
    /// Answers how many icons that took.
    int GrantReward(int amount, const RewardIcons& icons = {});

    /// One icon from a world object, or from around the spawn centre.
    void SpawnCurrency(const Transform* startTransform, int cashAmount, bool randomPosition = false,
                       float emitDelay = 0);
    /// One slow icon from a HUD element.
    void SpawnRewardCurrency(const Transform* startTransform, int cashAmount, bool randomPosition, float emitDelay,
                             float radius);

    float GetCashFlyDuration() const { return animationDuration; }

protected:
    explicit CurrencyUISpawner(ParticleType currency) : currencyType(currency) {}

private:
    struct WaitingIcon {
        double due;
        Vec3 start;
        SoundEffect* sound = nullptr;
    };

    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnDisable() override { CreditIconsInFlight(); }

    SaveProgression& wallet();
    Vec3 Scatter(float radius);
    void Queue(const Vec3& start, int amount, float emitDelay);
    void EmitDueIcons();
    void Steer();
    void Land();
    void CreditIconsInFlight();

    const ParticleType currencyType;
    /// One amount for each icon that waits or flies. Landings take them oldest first.
    std::deque<int> particleCashData;
    std::deque<WaitingIcon> waiting_;
    Ref<SaveProgression> wallet_;
    RandomStream scatter_;
    bool slow_ = false;
    bool wasTextUpdated = false;
};

class CashUISpawner : public CurrencyUISpawner<CashUISpawner> {
public:
    CashUISpawner() : CurrencyUISpawner(ParticleType::CASH) {}
};

class TicketUISpawner : public CurrencyUISpawner<TicketUISpawner> {
public:
    TicketUISpawner() : CurrencyUISpawner(ParticleType::TICKETS) {}
};

class GemUISpawner : public CurrencyUISpawner<GemUISpawner> {
public:
    GemUISpawner() : CurrencyUISpawner(ParticleType::GEMS) {}
};

extern template class CurrencyUISpawner<CashUISpawner>;
extern template class CurrencyUISpawner<TicketUISpawner>;
extern template class CurrencyUISpawner<GemUISpawner>;

}  // namespace velmora
