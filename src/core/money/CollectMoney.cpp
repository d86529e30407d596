#include "core/money/CollectMoney.h"

#include "core/GameManager.h"
#include "core/TessarkConfig.h"
#include "core/money/Money.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "presentation/currency/CurrencyUISpawner.h"

namespace velmora {
namespace {

/// With the magnet, a bill is pulled in for this long, in real time, before it is taken.
constexpr float kMagnetPullTime = 0.2f;

}  // namespace

void CollectMoney::OnCreate() {
    m_DefaultRadius = m_CapsureCollider->radius();
    gameManager = GameManager::Instance();
    cashUISpawner = CashUISpawner::Instance();
}

void CollectMoney::OnEnable() {
    SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
    Listen(boosts.m_ActivateSpetcialUpgrade, &CollectMoney::ActivateSpetcialUpgrade);
    Listen(boosts.m_DefaultUpgrade, &CollectMoney::DisableSpetcialUpgrade);
}

void CollectMoney::IncreaseCollectMoneyRadius(float radius) {
    m_DefaultRadius = radius;
    ApplyRadius();
}

void CollectMoney::SetMagnet(const SpetcialUpgrade& boost, bool on) {
    if (boost.m_UpgradeType != SpetcialUpgradeType::Magnet) return;
    m_MagnetSpetcialUpgradeActivate = on;
    ApplyRadius();
}

void CollectMoney::ApplyRadius() {
    m_CapsureCollider->SetRadius(m_MagnetSpetcialUpgradeActivate ? m_MagnetRadius : m_DefaultRadius);
}

void CollectMoney::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Money::kTag)) return;
    Money* bill = other.GetComponent<Money>();
    // A bill can touch the trigger again before it is taken; only the first touch takes it.
    if (!bill || !bill->collectable()) return;
    bill->TakedMoney();
    if (!m_MagnetSpetcialUpgradeActivate) return Take(*bill);

    ShowMagnet();
    After(kMagnetPullTime, [this, pulled = Ref<Money>(bill)] {
        if (pulled) Take(*pulled);
    });
}

void CollectMoney::Take(Money& bill) {
    const int value = bill.ReturnMoneyValue();
    SaveProgression* wallet = gameManager->m_SaveProgression;
    const int before = wallet ? wallet->money() : 0;
    if (m_OfflineManagerRemoveMoney.HasListeners()) m_OfflineManagerRemoveMoney.Raise(value);
    // A listener that keeps a saved sum of these bills banks the bill together with that sum, in one flush, so that a
    // kill can neither pay it twice nor lose it; its icon then only flies for show.
    const bool banked = wallet && wallet->money() != before;
    cashUISpawner->SpawnCurrency(&bill.transform(), banked ? 0 : value, false, 0);
    bill.ReleaseMoney();
    CountTowardsInterstitial();
}

void CollectMoney::CountTowardsInterstitial() {
    ++m_InterstitialSpawnIndex;
    if (m_InterstitialSpawnIndex <= Tunables().InterstitialShowFromCollectedMoney) return;
    if (!gameManager->IsInterstitialAvalableByLevel()) return;
    m_InterstitialSpawnIndex = 0;
    if (m_IntersticialActivation.HasListeners()) m_IntersticialActivation.Raise(kCollectMoneyPlacement);
}

void CollectMoney::ShowMagnet() {
    m_Time = m_ParticalMagnetShowTime;
    if (!magnetEffect_.running()) magnetEffect_ = StartRoutine(ShowMagnetEffect());
}

Routine CollectMoney::ShowMagnetEffect() {
    m_ParticalSystem->Play();
    while (m_Time > 0) {
        co_await NextFrame();
        m_Time -= Time::delta();
    }
    m_ParticalSystem->Stop();
}

}  // namespace velmora
