#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "presentation/currency/ParticleType.h"

namespace velmora {

class Animator;
class Box;
class CurrencyDropper;
class Key;
class MedicineHolder;
class Mover;
class PadArea;
class PurchareArea;
class PurchareGemArea;
class SaveProgression;
class TrashInRooms;
struct SpetcialUpgrade;
class UnlockRoom;

/// The player's trigger for everything bought or done by standing on it: it pays cash and gem pads in chunks of
/// flying coins, works crates and dirt piles, and carries the key into locked rooms.
class UnclokArea : public Component {
public:
    static constexpr const char* kSpendMoneyPlacement = "ad_interstitial_spend_money";
    static constexpr float kInterstitialDelay = 2;
    static constexpr float kKeyFlightSeconds = 1;

    static inline Event<> m_IncreaseHowMuchObjectCountUnlocked;
    static inline Event<const std::string&> m_IntersticialActivation;
    static inline Event<> m_DrawPurcharePath;
    static inline Event<> m_CheckTaskUnlockObject;
    /// Raised when the player stands on a gem pad without gems.
    static inline Event<> m_ActivateStartedPack;

    /// Seconds between two chunks.
    float m_SpawnTimeMoneyMax = 0;
    Ref<SaveProgression> m_SaveProgression;
    Ref<CurrencyDropper> cashDropper;
    Ref<CurrencyDropper> gemDropper;
    Ref<Key> m_Key;
    Ref<Mover> m_Mover;
    Ref<Animator> m_Animator;
    AnimationSet m_Default, m_MedicineHoldAnim, m_TrashCleaning;
    Ref<GameObject> m_Broom;
    Ref<MedicineHolder> m_MedicineHolder;
    /// Whether the purchase count allows interstitials yet; the player's prefab wires it to the game state.
    std::function<bool()> m_InterstitialsAllowed;

    /// The chunk paid towards `remaining`: one by one up to 100, else a tenth of it.
    static int Chunk(int remaining);

    /// The pad being stood on needs no more paying until the player steps off.
    bool activated() const { return m_Activated; }
    int coinsInFlight() const { return static_cast<int>(cashCoins_.size() + gemCoins_.size()); }

private:
    /// The pad that each coin in flight was paid to, oldest first, as the dropper lands them.
    using Coins = std::deque<Ref<PadArea>>;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPause(bool paused) override;
    void OnQuit() override { SavePads(); }

    void EnterCashPad(PurchareArea& pad);
    void EnterGemPad(PurchareGemArea& pad);
    void LeavePad(PadArea& pad);
    /// One chunk at the pad's rhythm while the player stands still on it.
    void Pay(PadArea& pad, bool gems);
    void CashArrived(ParticleType type, int amount);
    void GemArrived(ParticleType type, int amount);
    /// Credits the coin to the pad it was paid to; that pad if this coin bought it.
    PadArea* Land(Coins& coins, int amount);
    void CashPadBought(PadArea& pad);
    bool InterstitialsAllowed() const { return m_InterstitialsAllowed && m_InterstitialsAllowed(); }

    void StayOnCrate(Box& crate);
    void EnterDirt(TrashInRooms& pile);
    void StayOnDirt(TrashInRooms& pile);
    void LeaveDirt(TrashInRooms& pile);
    void BackToCarrying();
    void StayAtDoor(UnlockRoom& room);

    /// A ridden boost brings its own poses for standing, carrying and sweeping; those it sets replace the usual ones.
    void ActivateSpetcialUpgrade(const SpetcialUpgrade& boost);
    void DisableSpetcialUpgrade(const SpetcialUpgrade& boost);

    /// The wallet with the pad, in one flush, so that neither can be kept without the other.
    void SaveWithWallet(const PadArea* pad) const;
    void SavePads() const;

    float m_SpawnTime = 0;
    bool m_Activated = false;
    bool m_SpendingMoney = false;
    Coins cashCoins_, gemCoins_;
    Ref<PurchareArea> m_PurchareArea;
    Ref<PurchareGemArea> m_PurchareGemArea;
    /// The pad the player stands on now, if any.
    Ref<PadArea> current_;
    /// The three poses as the scene set them.
    AnimationSet defaultPose_, carryPose_, sweepPose_;
};

}  // namespace velmora
