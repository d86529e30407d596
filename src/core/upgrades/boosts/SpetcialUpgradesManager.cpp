/*
 * Carries a boost from a spot on the floor through the offer panel to the player, the buttons and
 * the save. OnUpdate fills free spots, Select remembers the chosen record and its spot, and
 * ActivateSpetcialUpgrade empties that spot and starts TurnOn, which switches the boost on and
 * stamps its start. The state lives in the shared catalogue, so a change there has to be passed on
 * to SpetcialUpgrades and the buttons, then saved. Loading and stamping wait for a fresh server
 * clock.
 */
#include "core/upgrades/boosts/SpetcialUpgradesManager.h"

#include <algorithm>

#include "core/ServerTime.h"
#include "core/TessarkConfig.h"
#include "core/upgrades/boosts/SpetcialUpgradeButtons.h"
#include "core/upgrades/boosts/SpetcialUpgradeObject.h"
#include "core/upgrades/boosts/SpetcialUpgrades.h"
#include "core/upgrades/boosts/SpetcialUpgradesPanels.h"
#include "engine/Gameplay.h"

namespace velmora {
namespace {

using Data = SpetcialUpgradesManager::SpetcialUpgradeData;

// Only a tunable of exactly 0 withdraws an offer. CaptureState leaves m_DisableOffer out, so it is
// worked out again on a floor's first frame.
void DisableOfferUnlessBought(Data* data, int tunable) {
    if (data && tunable == 0 && !data->bought()) data->m_DisableOffer = true;
}

}  // namespace

void SpetcialUpgradesManager::OnCreate() {
    m_SpetcialUpgrade = SpetcialUpgrades::Instance();
}

void SpetcialUpgradesManager::OnEnable() {
    Listen(m_ActivateSpetcialUpgrade, &SpetcialUpgradesManager::ActivateSpetcialUpgrade);
    Listen(m_ClosePanel, &SpetcialUpgradesManager::ClosePanel);
    Listen(m_DisableSpetcialUpgrade, &SpetcialUpgradesManager::DisableSpetcialUpgrade);
    Listen(m_ActivateSpetcialUpgradeButton, &SpetcialUpgradesManager::ActivateSpetcialUpgradeButton);
    Listen(m_ActivateSpetcialUpgradeAppleOfferButton, &SpetcialUpgradesManager::ActivateOfferPanel);
}

void SpetcialUpgradesManager::OnFirstFrame() {
    SpetcialUpgradeDatabase& boosts = catalogue();
    DisableOfferUnlessBought(boosts.ReturnSpetcialUpgrade(SpetcialUpgradeType::Magnet), Tunables().specialOfferMagnet);
    DisableOfferUnlessBought(boosts.ReturnSpetcialUpgrade(SpetcialUpgradeType::Scooter),
                             Tunables().SpecialOfferSpeedBoost);
    m_SpetcialUpgradePanel->Init(*this);
    m_SpetcialUpgradeWorldPanel->Init(*this);
    // The buttons need their manager before the load starts, since Load already drives them.
    m_SpetcialUpgradeButtons->Init(*this);
    StartRoutine(LoadWhenClockIsKnown());
}

Routine SpetcialUpgradesManager::LoadWhenClockIsKnown() {
    // A timer is only as good as the clock: what ran out while the game was closed is known once the server answers.
    co_await Until([] { return ServerTime::IsFresh(); });
    Load();
}

void SpetcialUpgradesManager::Load() {
    const int now = ServerTime::Get();
    for (Data& data : catalogue().m_SpetcialUpgradeData) {
        const int stage = data.m_ActivationIndex;
        if (stage == SpetcialUpgradeDatabase::kFreeStage) continue;
        int remaining = 0;
        bool turnedOn = false;
        if (data.bought()) {
            turnedOn = data.m_IsActive;
        } else {
            if (!data.m_IsActive) continue;
            // Taken at the ad stage with the default 600 seconds and stamped at 1000, a boost has
            // 600 + 1000 - 1450 = 150 seconds left at 1450. The length comes from the previous
            // index because the current one may already stand at the next stage.
            remaining = data.Duration(data.m_ActivationPreviuosIndex) + data.m_ActivationTime - now;
            if (remaining <= 0) {
                data.m_ActivationTime = 0;
                data.m_IsActive = false;
                continue;
            }
            turnedOn = true;
        }
        if (turnedOn) m_SpetcialUpgrade->ActivateSpetcialUpgrade(data.m_SpetcialUpgradeType);
        // A bought boost that is switched off comes here too, so that its switch shows "OFF".
        m_SpetcialUpgradeButtons->ActivateButton(stage, remaining, data.m_SpetcialUpgradeType, turnedOn);
    }
    Save();
}

void SpetcialUpgradesManager::OnUpdate() {
    if (!m_NoSpetcialUpgradesLeft) RefillSpots();
}

void SpetcialUpgradesManager::RefillSpots() {
    SpetcialUpgradeDatabase& boosts = catalogue();
    for (const Ref<SpetcialUpgradeObject>& spot : m_SpetcialUpgradeObjects) {
        if (!spot || !spot->CanActiveSpetcialObject()) continue;
        Data* pick = nullptr;
        // One try only: the flag drops even if the scooter cannot be offered, and the random draw
        // below takes over.
        if (m_FirstTime) {
            pick = boosts.ReturnScooterSpetcialUpgrade(SpetcialUpgradeType::Scooter);
            m_FirstTime = false;
        }
        // A boost stands on one spot at a time.
        if (!pick) pick = boosts.ReturnFreeSpetcialUpgrade([this](SpetcialUpgradeType type) { return IsOnShow(type); });
        if (!pick) {
            // No pick may just mean that the remaining boosts are running or already on show.
            // Refilling stops only when every boost is bought or withdrawn.
            if (!boosts.IsSpetcialUpgrades()) m_NoSpetcialUpgradesLeft = true;
            return;
        }
        spot->SetSpetcialObject(pick->m_SpetcialUpgradeMesh, pick->m_SpetcialUpgradeType);
    }
}

bool SpetcialUpgradesManager::IsOnShow(SpetcialUpgradeType type) const {
    return std::ranges::any_of(m_SpetcialUpgradeObjects, [type](const Ref<SpetcialUpgradeObject>& spot) {
        return spot && spot->IsShowingBoost() && spot->ReturnSpetcialUpgradeType() == type;
    });
}

// Sets what the next ActivateSpetcialUpgrade or ClosePanel works on. A null spot means that there
// is none to empty. The pop-up mark is kept in the catalogue at once but saved only with the next
// Save.
void SpetcialUpgradesManager::Select(SpetcialUpgradeType type, SpetcialUpgradeObject* spot) {
    m_SelectedSpetcialUpgrade = catalogue().ReturnSpetcialUpgrade(type);
    m_SpetcialUpgradeObject = spot;
    if (m_SelectedSpetcialUpgrade) m_SelectedSpetcialUpgrade->m_FirstTimeShowPopUp = true;
}

void SpetcialUpgradesManager::ActivateSpetcialUiPanel(SpetcialUpgradeType type, SpetcialUpgradeObject* spot) {
    if (m_PanelActivated) return;
    Select(type, spot);
    if (!m_SelectedSpetcialUpgrade) return;
    // Set only once a record is found; otherwise an unknown type would block later requests with
    // no panel to close. ActivateSpetcialUpgrade and ClosePanel clear it.
    m_PanelActivated = true;
    m_SpetcialUpgradePanel->ActivatePanel(*m_SelectedSpetcialUpgrade);
}

void SpetcialUpgradesManager::ActivateSpetcialWorldPanel(SpetcialUpgradeType type, SpetcialUpgradeObject* spot,
                                                         Transform& position) {
    Select(type, spot);
    if (m_SelectedSpetcialUpgrade) m_SpetcialUpgradeWorldPanel->ActivatePanel(*m_SelectedSpetcialUpgrade, position);
}

void SpetcialUpgradesManager::DiActivateSpetcialWorldPanel() {
    m_SpetcialUpgradeWorldPanel->DisablePanel();
}

// True means that the pop-up has already been shown; an unknown type counts as shown.
bool SpetcialUpgradesManager::IsSpetcialUpgradeFirstTimeShow(SpetcialUpgradeType type) const {
    const Data* data = catalogue().ReturnSpetcialUpgrade(type);
    return !data || data->m_FirstTimeShowPopUp;
}

void SpetcialUpgradesManager::ActivateOfferPanel(SpetcialUpgradeType type) {
    Data* data = catalogue().ReturnSpetcialUpgrade(type);
    // A bought boost has nothing left to sell.
    if (!data || data->bought()) return;
    // Passes over the free take: TurnOn will read the ad stage from the record and give the longer
    // time, by default 600 seconds instead of 60.
    data->m_ActivationIndex = SpetcialUpgradeDatabase::kAdStage;
    Select(type, nullptr);
    m_SpetcialUpgradePanel->ActivatePanel(*data);
}

// The argument is the stage that the boost moves to; the stage it is taken at is read from the
// record in TurnOn. With the record at 0 and an argument of 1, the player gets the free 60 seconds
// and the record ends at 1.
void SpetcialUpgradesManager::ActivateSpetcialUpgrade(int stage) {
    Data* data = m_SelectedSpetcialUpgrade;
    if (!data) return;
    const float delay = static_cast<float>(Tunables().SpecialOfferDefaultDelayTime);
    if (SpetcialUpgradeObject* spot = m_SpetcialUpgradeObject) spot->ResetSpecObject(delay);
    m_PanelActivated = false;
    if (stage >= SpetcialUpgradeDatabase::kBoughtStage) {
        // Paid for: kept at once, so that no older record can take it back.
        data->m_ActivationIndex = SpetcialUpgradeDatabase::kBoughtStage;
        data->m_IsActive = true;
        Save();
    }
    StartRoutine(TurnOn(*data, stage));
}

// Holds a reference into the shared catalogue across its waits, so the list must not change size
// meanwhile.
Routine SpetcialUpgradesManager::TurnOn(Data& data, int stage) {
    co_await RealSeconds(kActivationDelay);
    // Read after the delay, so a purchase that arrives during it is seen, and before the index is
    // raised below.
    const int taken = data.m_ActivationIndex;
    const SpetcialUpgradeType type = data.m_SpetcialUpgradeType;
    EndOtherRides(type);
    m_SpetcialUpgrade->ActivateSpetcialUpgrade(type);
    // Duration knows two lengths, so a bought stage of 2 becomes 1. The length is then unused, as
    // ActivateButton shows no countdown for a bought boost.
    const int stageUsed = std::clamp(taken, SpetcialUpgradeDatabase::kFreeStage, SpetcialUpgradeDatabase::kAdStage);
    const int duration = data.Duration(stageUsed);
    data.m_ActivationPreviuosIndex = stageUsed;
    // The larger stage wins, so a timed take cannot pull a bought boost back: max(1, 2) stays 2.
    data.m_ActivationIndex = std::max(stage, taken);
    data.m_IsActive = true;
    m_SpetcialUpgradeButtons->ActivateButton(data.m_ActivationIndex, duration, type, true);
    ResetSpotsOf(type);
    // Never stamp an unknown time: the countdown runs meanwhile, and the stamp follows once the clock is known.
    co_await Until([] { return ServerTime::IsFresh(); });
    // Asks again whether it is bought, since a purchase may have come in during the wait; a bought
    // boost carries no start time.
    data.m_ActivationTime = data.bought() ? 0 : ServerTime::Get();
    Save();
}

// Clears only the catalogue state of the other rides, so that Load does not resume them; their
// stage stays, and a bought one remains bought. Their objects and buttons are handled by
// SpetcialUpgrades and SpetcialUpgradeButtons. A boost that is not ridden ends nothing and can run
// beside a ride.
void SpetcialUpgradesManager::EndOtherRides(SpetcialUpgradeType type) {
    if (!m_SpetcialUpgrade->IsRide(type)) return;
    for (Data& other : catalogue().m_SpetcialUpgradeData) {
        if (other.m_SpetcialUpgradeType == type || !m_SpetcialUpgrade->IsRide(other.m_SpetcialUpgradeType)) continue;
        other.m_IsActive = false;
        other.m_ActivationTime = 0;
    }
}

void SpetcialUpgradesManager::ResetSpotsOf(SpetcialUpgradeType type) {
    const float delay = static_cast<float>(Tunables().SpecialOfferDefaultDelayTime);
    for (const Ref<SpetcialUpgradeObject>& spot : m_SpetcialUpgradeObjects) {
        // An emptied spot keeps its last type, so the type alone is not enough: without
        // IsShowingBoost, a spot already emptied would have its delay restarted.
        if (spot && spot->ReturnSpetcialUpgradeType() == type && spot->IsShowingBoost()) spot->ResetSpecObject(delay);
    }
}

// Turning an offer down also empties its spot, with a delay of its own. The boost's stage does not
// change, so it can be offered again.
void SpetcialUpgradesManager::ClosePanel() {
    if (SpetcialUpgradeObject* spot = m_SpetcialUpgradeObject) {
        spot->ResetSpecObject(static_cast<float>(Tunables().SpecialOfferCloseButtonDelayTime));
    }
    m_PanelActivated = false;
    Save();
}

// Serves both a countdown that ran out and a switch turned off. The stage is left alone, so a
// bought ride can be switched on again and a timed boost can return to a spot.
void SpetcialUpgradesManager::DisableSpetcialUpgrade(SpetcialUpgradeType type) {
    Data* data = catalogue().ReturnSpetcialUpgrade(type);
    if (!data) return;
    data->m_IsActive = false;
    data->m_ActivationTime = 0;
    m_SpetcialUpgrade->DisableSpetcialUpgrade(type);
    Save();
}

// Switches the boost on without touching its stage or start time, unlike TurnOn, and without its
// delay.
void SpetcialUpgradesManager::ActivateSpetcialUpgradeButton(SpetcialUpgradeType type) {
    Data* data = catalogue().ReturnSpetcialUpgrade(type);
    if (!data) return;
    EndOtherRides(type);
    data->m_IsActive = true;
    m_SpetcialUpgrade->ActivateSpetcialUpgrade(type);
    Save();
}

// Needs neither the delay nor the clock wait of TurnOn, because a bought boost has no start time
// to stamp.
void SpetcialUpgradesManager::RestorePurchase(SpetcialUpgradeType type) {
    Data* data = catalogue().ReturnSpetcialUpgrade(type);
    if (!data) return;
    EndOtherRides(type);
    data->m_ActivationIndex = SpetcialUpgradeDatabase::kBoughtStage;
    data->m_IsActive = true;
    data->m_ActivationTime = 0;
    m_SpetcialUpgrade->ActivateSpetcialUpgrade(type);
    // The 0 seconds are not used: at the bought stage the countdown is hidden.
    m_SpetcialUpgradeButtons->ActivateButton(data->m_ActivationIndex, 0, type, true);
    ResetSpotsOf(type);
    Save();
}

SaveState SpetcialUpgradesManager::CaptureState() const {
    SaveState state;
    for (const Data& data : catalogue().m_SpetcialUpgradeData) {
        // Each boost needs a prefix of its own; two boosts sharing one would overwrite each
        // other's values.
        const std::string& name = data.m_SpetcialUpgradeDataName;
        state.Set(name + INDEX, data.m_ActivationIndex);
        state.Set(name + ACTIVATION_TIME, data.m_ActivationTime);
        state.Set(name + IS_SELECTED, data.m_IsActive);
        state.Set(name + PREVIOUS_INDEX, data.m_ActivationPreviuosIndex);
        state.Set(name + FIRST_TIME_SHOW_POPUP, data.m_FirstTimeShowPopUp);
    }
    return state;
}

void SpetcialUpgradesManager::RestoreState(const SaveState& state) {
    struct Saved {
        int index, time, previous;
        bool active, shown;
    };
    std::vector<Saved> saved;
    for (const Data& data : catalogue().m_SpetcialUpgradeData) {
        const std::string& name = data.m_SpetcialUpgradeDataName;
        // The current values are the defaults, so a key missing from the save leaves its field as
        // it stands.
        saved.push_back({state.GetInt(name + INDEX, data.m_ActivationIndex),
                         state.GetInt(name + ACTIVATION_TIME, data.m_ActivationTime),
                         state.GetInt(name + PREVIOUS_INDEX, data.m_ActivationPreviuosIndex),
                         state.GetBool(name + IS_SELECTED, data.m_IsActive),
                         state.GetBool(name + FIRST_TIME_SHOW_POPUP, data.m_FirstTimeShowPopUp)});
    }
    auto next = saved.begin();
    for (Data& data : catalogue().m_SpetcialUpgradeData) {
        // Moves on before the continue below, so that records and boosts stay paired.
        const Saved& record = *next++;
        data.m_FirstTimeShowPopUp = record.shown;
        // An older save cannot undo a purchase: with 2 in the catalogue and 1 in the save, only
        // the pop-up mark is taken over. A saved 2 is applied in full, so a bought ride that was
        // switched off stays off.
        if (data.bought() && record.index < SpetcialUpgradeDatabase::kBoughtStage) continue;
        data.m_ActivationIndex = record.index;
        data.m_ActivationTime = record.time;
        data.m_ActivationPreviuosIndex = record.previous;
        data.m_IsActive = record.active;
    }
}

}  // namespace velmora
