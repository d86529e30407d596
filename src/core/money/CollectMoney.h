#pragma once

#include <string>

#include "engine/core/Component.h"

namespace velmora {

class CapsuleCollider;
class CashUISpawner;
class GameManager;
class Money;
class ParticleSystem;
struct SpetcialUpgrade;

/// The player's pick-up trigger: every bill it touches flies to the HUD, and credits the wallet as it lands.
class CollectMoney : public Component {
public:
    static constexpr const char* kCollectMoneyPlacement = "ad_interstitial_collect_money";

    /// Asks for an interstitial of the named placement.
    static inline Event<const std::string&> m_IntersticialActivation;
    /// The value of each bill taken.
    static inline Event<int> m_OfflineManagerRemoveMoney;

    Required<CapsuleCollider> m_CapsureCollider;
    /// The magnet's effect.
    Required<ParticleSystem> m_ParticalSystem;
    float m_MagnetRadius = 6;
    float m_ParticalMagnetShowTime = 1;

    /// Sets the reach without the magnet.
    void IncreaseCollectMoneyRadius(float radius);
    void ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) { SetMagnet(boost, true); }
    void DisableSpetcialUpgrade(const SpetcialUpgrade& boost) { SetMagnet(boost, false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void SetMagnet(const SpetcialUpgrade& boost, bool on);
    void ApplyRadius();
    void Take(Money& bill);
    void CountTowardsInterstitial();
    void ShowMagnet();
    Routine ShowMagnetEffect();

    Ref<GameManager> gameManager;
    Ref<CashUISpawner> cashUISpawner;
    float m_DefaultRadius = 0;
    bool m_MagnetSpetcialUpgradeActivate = false;
    /// How much longer the magnet's effect shows.
    float m_Time = 0;
    RoutineHandle magnetEffect_;
    int m_InterstitialSpawnIndex = 0;
};

}  // namespace velmora
