/*
 * Moves icons from a world object or HUD element to a currency's counter and settles the wallet as
 * they arrive. The spawn calls end in Queue, which appends an amount to particleCashData and a
 * timed start to waiting_; each late update then emits what is due, steers the particles and lets
 * Land take one amount per arrival. The sign of an amount carries the bookkeeping: positive is
 * still owed to the wallet, anything else is only shown. wasTextUpdated stays false while there is
 * work, and the frame that finds none left settles the counter and saves.
 */
#include "presentation/currency/CurrencyUISpawner.h"

#include "core/GameManager.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Screen.h"
#include "presentation/audio/SoundEffect.h"

namespace velmora {
namespace {

constexpr float kLandingDistance = 0.1f;
constexpr float kRewardSpeed = 1;
constexpr float kTicketAndGemInterval = 0.005f;
/// Nothing can be spent while icons are on their way, so even a fortune has set off within this time.
constexpr float kLongestEmitDelay = 1;

/// What differs between the currencies.
struct Account {
    void (SaveProgression::*credit)(int);
    void (SaveProgression::*creditUnseen)(int);
    void (SaveProgression::*advanceDisplay)(int);
    void (SaveProgression::*catchDisplayUp)();
    int rewardPerIcon;
};

Account AccountOf(ParticleType currency) {
    using Wallet = SaveProgression;
    switch (currency) {
        case ParticleType::GEMS:
            return {&Wallet::AddGem, &Wallet::AddGemInstantSave, &Wallet::AddGemText, &Wallet::UpdateGemText, 2};
        case ParticleType::TICKETS:
            return {&Wallet::AddTicket, &Wallet::AddTicketInstantSave, &Wallet::AddTicketText,
                    &Wallet::UpdateTicketText, 2};
        case ParticleType::CASH:
            break;
    }
    return {&Wallet::AddMoney, &Wallet::AddMoneyInstantSave, &Wallet::AddMoneyText, &Wallet::UpdateMoneyText, 5};
}

float PixelsPerUnit() {
    return Screen::kReferenceSize.y / 10 * Screen::uiScale();
}

}  // namespace

template <class T>
int CurrencyUISpawner<T>::GrantReward(int amount, const RewardIcons& icons) {
    const Account account = AccountOf(currencyType);
    (wallet().*account.creditUnseen)(amount);
    wasTextUpdated = false;  // Also an amount too small for an icon has to reach the counter.

    // Integer division drops the remainder: 7 tickets make 3 icons that show 6, and the final
    // catch-up shows the last one. A negative amount gives no icons.
    const int count = std::clamp(amount / account.rewardPerIcon, 0, std::min(icons.limit, maxParticles));
    const float usualInterval = currencyType == ParticleType::CASH ? Time::delta() : kTicketAndGemInterval;
    for (int i = 0; i < count; ++i) {
        // Large rewards are squeezed into the longest delay. At 60 frames a second, 1000 cash
        // makes 200 icons spaced 0.005 s instead of 0.0167 s, and the last sets off after 0.995 s.
        const float delay = static_cast<float>(i) * std::min(usualInterval, kLongestEmitDelay / count);
        const std::size_t queued = waiting_.size();
        if (icons.fromHud) {
            // The amount is negative because the wallet was credited above; a positive one would
            // pay the reward twice.
            SpawnRewardCurrency(icons.fromHud, -account.rewardPerIcon, true, delay, icons.radius);
        } else {
            SpawnCurrency(icons.from, -account.rewardPerIcon, true, delay);
        }
        // Queue adds nothing when the limit is reached, and back() would then be an older icon or
        // none.
        if (waiting_.size() > queued) waiting_.back().sound = icons.sound;
    }
    return count;
}

template <class T>
void CurrencyUISpawner<T>::SpawnCurrency(const Transform* startTransform, int cashAmount, bool randomPosition,
                                         float emitDelay) {
    // One flag serves all icons in flight, so the latest spawn call sets the speed of earlier ones
    // too.
    slow_ = false;
    const Camera* camera = Camera::Main();
    const bool fromWorld = startTransform && camera;
    Vec3 start = fromWorld ? camera->WorldToScreen(startTransform->position()) : particleSpawnCenter->position();
    if (randomPosition || !fromWorld) start += Scatter(randomSpawnRadius);
    Queue(start, cashAmount, emitDelay);
}

template <class T>
void CurrencyUISpawner<T>::SpawnRewardCurrency(const Transform* startTransform, int cashAmount, bool randomPosition,
                                               float emitDelay, float radius) {
    slow_ = true;
    Vec3 start = (startTransform ? *startTransform : *particleSpawnCenter).position();
    if (randomPosition || !startTransform) start += Scatter(radius);
    Queue(start, cashAmount, emitDelay);
}

template <class T>
void CurrencyUISpawner<T>::OnFirstFrame() {
    wallet();  // Found now, because it can no longer be looked for when the floor is being unloaded.
    cashParticleEmitter->startLifetime = animationDuration;
    cashParticleEmitter->startSize = particleScale;
    cashParticleEmitter->maxParticles = maxParticles;
}

template <class T>
void CurrencyUISpawner<T>::OnLateUpdate() {
    if (wasTextUpdated) return;
    EmitDueIcons();
    Steer();
    if (!waiting_.empty() || cashParticleEmitter->particleCount() > 0) return;

    // Icons vanish without landing when the HUD is switched off, or across a frame longer than their life.
    while (!particleCashData.empty()) Land();
    wasTextUpdated = true;
    (wallet().*AccountOf(currencyType).catchDisplayUp)();
    wallet().Save();
}

template <class T>
void CurrencyUISpawner<T>::OnPause(bool paused) {
    if (paused) CreditIconsInFlight();
}

template <class T>
SaveProgression& CurrencyUISpawner<T>::wallet() {
    if (!wallet_) wallet_ = GameManager::Instance()->m_SaveProgression;
    return *wallet_;
}

template <class T>
Vec3 CurrencyUISpawner<T>::Scatter(float radius) {
    return scatter_.InsideUnitSphere() * radius * PixelsPerUnit();
}

template <class T>
void CurrencyUISpawner<T>::Queue(const Vec3& start, int amount, float emitDelay) {
    wasTextUpdated = false;
    // The limit counts waiting and flying icons together. A refused positive amount is credited at
    // once so that it isn't lost; a refused negative one needs nothing, as the final catch-up
    // covers it.
    if (std::ssize(particleCashData) >= maxParticles) {
        if (amount > 0) (wallet().*AccountOf(currencyType).creditUnseen)(amount);
        return;
    }
    particleCashData.push_back(amount);
    waiting_.push_back({Time::now() + std::min(emitDelay, kLongestEmitDelay), {start.x, start.y, 0}});
}

template <class T>
void CurrencyUISpawner<T>::EmitDueIcons() {
    std::erase_if(waiting_, [this](const WaitingIcon& icon) {
        if (icon.due > Time::now()) return false;
        // Without a free particle the entry still goes; its amount stays queued and is settled at
        // the latest by the drain in OnLateUpdate.
        if (Particle* particle = cashParticleEmitter->Emit()) particle->position = icon.start;
        if (icon.sound) icon.sound->Play();
        return true;
    });
}

template <class T>
void CurrencyUISpawner<T>::Steer() {
    const Vec3 counter = particleDestination->position();
    const float speed = slow_ ? kRewardSpeed : particleSpeed;
    int landed = 0;
    for (Particle& icon : cashParticleEmitter->particles()) {
        if (!icon.alive()) continue;
        const float distance = Distance(icon.position, counter) / PixelsPerUnit();
        if (distance <= kLandingDistance) {
            icon.remainingLifetime = 0;
            ++landed;
            continue;
        }
        icon.remainingLifetime = 1;  // It lives until it lands, however long that takes.
        // Beyond minCurveDistance the factor is 1. With the default 10, an icon 2 units away moves
        // 5 times as fast, 7.5 units a second at speed 1.5. The landing check above keeps the
        // distance from being zero.
        const float step = speed * std::max(minCurveDistance / distance, 1.0f) * Time::delta();
        icon.position = MoveTowards(icon.position, counter, step * PixelsPerUnit());
    }
    for (; landed > 0 && !particleCashData.empty(); --landed) Land();
}

template <class T>
void CurrencyUISpawner<T>::Land() {
    const int amount = particleCashData.front();
    particleCashData.pop_front();
    const Account account = AccountOf(currencyType);
    (wallet().*(amount > 0 ? account.credit : account.advanceDisplay))(std::abs(amount));
}

/// The game may never run another frame: collected bills go into the saved wallet now, and fly on for show.
template <class T>
void CurrencyUISpawner<T>::CreditIconsInFlight() {
    long long owed = 0;
    for (int& amount : particleCashData) {
        if (amount <= 0) continue;
        owed += amount;
        // Turned negative so that the landing only moves the counter. Amounts 5, -2 and 10 credit
        // 15 and become -5, -2 and -10, and a second call, such as a disable after a pause, finds
        // nothing left to credit.
        amount = -amount;
    }
    const int credit = static_cast<int>(std::min<long long>(owed, std::numeric_limits<int>::max()));
    if (credit > 0) (wallet().*AccountOf(currencyType).creditUnseen)(credit);
}

// The member templates are defined only here, so each currency needs its instantiation in this
// list to link.
template class CurrencyUISpawner<CashUISpawner>;
template class CurrencyUISpawner<TicketUISpawner>;
template class CurrencyUISpawner<GemUISpawner>;

}  // namespace velmora
