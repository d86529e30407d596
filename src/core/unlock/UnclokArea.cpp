/*
 * Turns the player's trigger contacts into payments, work and unlocking: the tag of the touched
 * object picks the handler. Paying has two halves: Pay() takes a chunk from the wallet and queues
 * the pad when a coin launches, and Land() credits that pad when the dropper reports an arrival,
 * even if the player has walked off. The queues must therefore keep the order in which the
 * droppers land their coins. m_Activated stops further payment during the current visit, while
 * current_ tells whether a landing coin concerns the pad underfoot.
 */
#include "core/unlock/UnclokArea.h"

#include <algorithm>

#include "core/unlock/Box.h"
#include "core/unlock/Key.h"
#include "core/unlock/PurchareArea.h"
#include "core/unlock/PurchareGemArea.h"
#include "core/unlock/TrashInRooms.h"
#include "core/unlock/UnlockRoom.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "core/wallet/SaveProgression.h"
#include "engine/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/currency/CurrencyDropper.h"
#include "production/items/MedicineHolder.h"
#include "production/player/Mover.h"
#include "services/publisher/Orvelin.h"

namespace velmora {
namespace {

constexpr int kOneByOneUpTo = 100;
constexpr int kTenthBase = 1000;

// A tag does not prove that the component is there, so callers test the result for null.
template <class T>
T* On(Collider& volume) {
    return volume.gameObject().GetComponent<T>();
}

}  // namespace

// Tenths are rounded down: 100 left gives 1, 101 gives 10, 250 gives 25 and 2500 gives 250. Zero
// or less gives 0, which Pay() treats as nothing to launch.
int UnclokArea::Chunk(int remaining) {
    if (remaining <= 0) return 0;
    if (remaining <= kOneByOneUpTo) return 1;
    if (remaining < kTenthBase) return remaining * 10 / 100;
    return remaining * 100 / kTenthBase;
}

void UnclokArea::OnEnable() {
    if (cashDropper) Listen(cashDropper->OnCurrencyReachedTarget, &UnclokArea::CashArrived);
    if (gemDropper) Listen(gemDropper->OnCurrencyReachedTarget, &UnclokArea::GemArrived);
    SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
    Listen(boosts.m_ActivateSpetcialUpgrade, &UnclokArea::ActivateSpetcialUpgrade);
    Listen(boosts.m_DefaultUpgrade, &UnclokArea::DisableSpetcialUpgrade);
}

// Keeps the poses that a boost may overwrite, so that DisableSpetcialUpgrade() can put them back.
void UnclokArea::OnFirstFrame() {
    defaultPose_ = m_Default;
    carryPose_ = m_MedicineHoldAnim;
    sweepPose_ = m_TrashCleaning;
}

// Only the fields change here; the animator gets them when EnterDirt() or BackToCarrying() next
// sets its overrides. A pose that the boost leaves unset keeps its present value.
void UnclokArea::ActivateSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (!boost.ridden()) return;
    if (boost.m_DefaultSpetcialAnim) m_Default = boost.m_DefaultSpetcialAnim;
    if (boost.m_HoldMedicineSpetcialAnim) m_MedicineHoldAnim = boost.m_HoldMedicineSpetcialAnim;
    if (boost.m_CleanTrashSpetcialAnim) m_TrashCleaning = boost.m_CleanTrashSpetcialAnim;
}

void UnclokArea::DisableSpetcialUpgrade(const SpetcialUpgrade& boost) {
    if (!boost.ridden()) return;
    m_Default = defaultPose_;
    m_MedicineHoldAnim = carryPose_;
    m_TrashCleaning = sweepPose_;
}

void UnclokArea::OnTriggerEnter(Collider& other) {
    if (other.HasTag("UnlockArea")) {
        if (auto* pad = On<PurchareArea>(other)) EnterCashPad(*pad);
    } else if (other.HasTag("UnlockGemArea")) {
        if (auto* pad = On<PurchareGemArea>(other)) EnterGemPad(*pad);
    } else if (other.HasTag("Box")) {
        if (auto* crate = On<Box>(other)) crate->ActivateUnboxing();
    } else if (other.HasTag("TrashInRoom")) {
        if (auto* pile = On<TrashInRooms>(other)) EnterDirt(*pile);
    }
}

void UnclokArea::OnTriggerStay(Collider& other) {
    if (other.HasTag("UnlockArea")) {
        if (auto* pad = On<PurchareArea>(other)) Pay(*pad, false);
    } else if (other.HasTag("UnlockGemArea")) {
        if (auto* pad = On<PurchareGemArea>(other)) Pay(*pad, true);
    } else if (other.HasTag("Box")) {
        if (auto* crate = On<Box>(other)) StayOnCrate(*crate);
    } else if (other.HasTag("TrashInRoom")) {
        if (auto* pile = On<TrashInRooms>(other)) StayOnDirt(*pile);
    } else if (other.HasTag("UnlockRoom")) {
        if (auto* room = On<UnlockRoom>(other)) StayAtDoor(*room);
    }
}

void UnclokArea::OnTriggerExit(Collider& other) {
    if (other.HasTag("UnlockArea") || other.HasTag("UnlockGemArea")) {
        if (auto* pad = On<PadArea>(other)) LeavePad(*pad);
    } else if (other.HasTag("Box")) {
        // The comma keeps both calls under the one condition.
        if (auto* crate = On<Box>(other)) crate->DisableUnboxing(), crate->ResetUnBoxing();
    } else if (other.HasTag("TrashInRoom")) {
        if (auto* pile = On<TrashInRooms>(other)) LeaveDirt(*pile);
    }
}

void UnclokArea::OnPause(bool paused) {
    if (paused) SavePads();
}

// Pads.

void UnclokArea::EnterCashPad(PurchareArea& pad) {
    m_PurchareArea = pad;
    // Set before UnlockArea() is tried, because CashPadBought() compares the pad with current_.
    current_ = pad;
    m_Activated = false;
    if (pad.IsUnlcokedArea()) {
        m_Activated = true;
    } else if (pad.IsPaidEnoughMoney()) {
        // A purchase that a quit interrupted after its last coin.
        pad.UnlockArea();
        if (pad.IsUnlcokedArea()) CashPadBought(pad);
    }
}

void UnclokArea::EnterGemPad(PurchareGemArea& pad) {
    m_PurchareGemArea = pad;
    current_ = pad;
    m_Activated = pad.IsUnlocked();
}

void UnclokArea::LeavePad(PadArea& pad) {
    // The kind of pad is told by identity with the last gem pad entered; the cast brings both
    // pointers to the same base type.
    const bool gems = &pad == static_cast<PadArea*>(m_PurchareGemArea.get());
    // Where pads overlap, the next one may already be current, and leaving the old one must not
    // clear it.
    if (current_ == &pad) current_ = nullptr;
    m_Activated = false;
    if (!gems) m_DrawPurcharePath.Raise();
    SaveWithWallet(&pad);
    // The flag is still set only if cash was at hand on a pad and no purchase has cleared it
    // since; a purchase schedules its own interstitial in CashPadBought().
    if (!gems && m_SpendingMoney && InterstitialsAllowed()) {
        m_IntersticialActivation.Raise(kSpendMoneyPlacement);
        m_SpendingMoney = false;
    }
}

void UnclokArea::Pay(PadArea& pad, bool gems) {
    if (m_Activated) return;
    // The timer also runs while the player moves across the pad, so the first chunk can leave as
    // soon as they stand still.
    if (m_SpawnTime >= m_SpawnTimeMoneyMax && m_Mover && m_Mover->IsStanding() && !pad.IsPaidEnoughMoney()) {
        const int spendable = gems ? m_SaveProgression->ReturnGem() : m_SaveProgression->ReturnMoney();
        if (gems && spendable == 0) {
            m_ActivateStartedPack.Raise();
            // Without this the event would be raised again at the next step; now it comes once per
            // visit.
            m_Activated = true;
            return;
        }
        const int remaining = pad.ReturnUnlcokAreaCost();
        // The smallest of the three neither overdraws the wallet nor overpays the pad: with 250
        // left and 7 in the wallet, the chunk of 25 shrinks to 7.
        const int pay = std::min({spendable, remaining, Chunk(remaining)});
        CurrencyDropper* dropper = gems ? gemDropper.get() : cashDropper.get();
        if (spendable > 0 && !gems) m_SpendingMoney = true;
        // The money leaves the wallet only with a coin that the dropper accepts.
        if (pay > 0 && dropper && dropper->Spawn3DCurrency(pad.transform().position(), pay)) {
            (gems ? gemCoins_ : cashCoins_).push_back(pad);
            if (gems) {
                m_SaveProgression->RemoveGem(pay);
            } else {
                m_SaveProgression->RemoveMoney(pay);
            }
            // The pad learns of the payment at launch; UnlockText() follows in Land() when the
            // coin arrives.
            pad.PaidMoney(static_cast<float>(pay));
            m_SpawnTime = 0;
        }
    }
    m_SpawnTime += Time::delta();
}

PadArea* UnclokArea::Land(Coins& coins, int amount) {
    if (coins.empty()) return nullptr;
    const Ref<PadArea> pad = coins.front();
    // Removed before the null test: a coin whose pad is gone must still use up its entry, or later
    // coins would be credited to the wrong pads.
    coins.pop_front();
    if (!pad) return nullptr;
    // Coins for several pads can be in flight, so the whole queue is searched. The save waits for
    // the pad's last queued coin instead of running at every landing.
    const bool lastForPad = std::ranges::find(coins, pad.get()) == coins.end();
    if (lastForPad) SaveWithWallet(pad);
    const bool wasBought = pad->IsUnlocked();
    pad->UnlockText(static_cast<float>(amount));
    pad->UnlockArea();
    // Only the coin that turns the pad from locked to unlocked returns it, so coins that land
    // afterwards do not announce the purchase again.
    if (wasBought || !pad->IsUnlocked()) return nullptr;
    if (current_ == pad.get()) {
        m_Activated = true;
        m_SpendingMoney = false;
    }
    return pad;
}

void UnclokArea::CashArrived(ParticleType /*type*/, int amount) {
    if (PadArea* bought = Land(cashCoins_, amount)) CashPadBought(*bought);
}

// Land() does all that a gem pad needs; the announcements in CashPadBought() are for cash pads
// alone.
void UnclokArea::GemArrived(ParticleType /*type*/, int amount) {
    Land(gemCoins_, amount);
}

void UnclokArea::CashPadBought(PadArea& pad) {
    m_CheckTaskUnlockObject.Raise();
    // Needed for the purchase finished in EnterCashPad(), which does not pass through Land().
    if (current_ == &pad) {
        m_Activated = true;
        m_SpendingMoney = false;
    }
    m_IncreaseHowMuchObjectCountUnlocked.Raise();
    m_DrawPurcharePath.Raise();
    const int wallet = m_SaveProgression ? m_SaveProgression->ReturnMoney() : 0;
    Orvelin::SendEvent("Object Unlocked",
                       fmt::format("{{\"ObjectUnlocked\":{}, \"cashAmount\":{}, \"totalCash\":{}}}",
                                   static_cast<float>(Time::now()), pad.ReturnPurchareCost(), wallet));
    // Permission is asked when the two seconds are over, so the answer reflects the game at that
    // moment and not at the purchase.
    After(kInterstitialDelay, [this] {
        if (InterstitialsAllowed()) m_IntersticialActivation.Raise(kSpendMoneyPlacement);
    });
}

// The transaction has to stay in scope across both saves to group them. A null pad saves the
// wallet alone.
void UnclokArea::SaveWithWallet(const PadArea* pad) const {
    const KeyValueStore::Transaction together(Store());
    if (m_SaveProgression) m_SaveProgression->Save();
    if (pad) pad->Save();
}

// These are the last cash pad and the last gem pad entered. They stay set after the player steps
// off, so both are written wherever the player stands.
void UnclokArea::SavePads() const {
    const KeyValueStore::Transaction together(Store());
    if (m_PurchareArea) m_PurchareArea->Save();
    if (m_PurchareGemArea) m_PurchareGemArea->Save();
}

// Crates and dirt piles.

void UnclokArea::StayOnCrate(Box& crate) {
    if (!crate.IsUnlcokedArea() && crate.UnboxTimer(Time::delta())) m_IncreaseHowMuchObjectCountUnlocked.Raise();
}

void UnclokArea::EnterDirt(TrashInRooms& pile) {
    if (pile.IsUnlcokedArea()) return;
    if (m_Animator) m_Animator->SetOverrides(m_TrashCleaning);
    if (m_MedicineHolder) m_MedicineHolder->EnableDisableMedicineVisuals(false);
    if (m_Broom) m_Broom->SetActive(true);
    pile.ActivateCleaning();
}

void UnclokArea::StayOnDirt(TrashInRooms& pile) {
    if (!pile.CleanTimer(Time::delta())) return;
    // The sweep ends while the player is still on the spot, so the broom goes now instead of
    // waiting for the exit.
    BackToCarrying();
    m_IncreaseHowMuchObjectCountUnlocked.Raise();
}

void UnclokArea::LeaveDirt(TrashInRooms& pile) {
    BackToCarrying();
    pile.ResetCleaning();
    pile.DisableCleaning();
}

// The pose follows what the holder contains now; an unset holder counts as empty-handed.
void UnclokArea::BackToCarrying() {
    if (m_Broom) m_Broom->SetActive(false);
    const bool carrying = m_MedicineHolder && !m_MedicineHolder->empty();
    if (m_Animator) m_Animator->SetOverrides(carrying ? m_MedicineHoldAnim : m_Default);
    if (m_MedicineHolder) m_MedicineHolder->EnableDisableMedicineVisuals(true);
}

// Locked rooms.

void UnclokArea::StayAtDoor(UnlockRoom& room) {
    // This runs at each step spent at the door, so a player who arrives moving is served once they
    // come to rest.
    if (!m_Key || !m_Key->IsKeyActivate() || !m_Mover || !m_Mover->IsAtRest() || !room.ReturnKey()) return;
    GameObject* key = m_Key->ReturnKey();
    if (!key) return;
    room.ActivateRugPlane();
    // Detached before the tweens start, so that the player's own movement does not drag the key
    // along during its flight.
    key->SetParent(nullptr);
    m_Key->UseKey();
    const Transform& keyPoint = *room.ReturnKey();
    tween::Rotate(*key, keyPoint.rotation(), kKeyFlightSeconds).SetEase(Ease::InOutSine);
    // Both references are tested again on landing, since a second has passed. UnlockArea() comes
    // before the events, so that their listeners find the room already unlocked.
    tween::Move(*key, keyPoint.position(), kKeyFlightSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, door = Ref<UnlockRoom>(room)] {
            if (m_Key) m_Key->DisableKey();
            if (door) door->UnlockArea();
            m_CheckTaskUnlockObject.Raise();
            m_DrawPurcharePath.Raise();
        });
}

}  // namespace velmora
